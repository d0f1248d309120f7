# Runs the save-data QA tool the way a tester does: edits, listings and the exit
# codes of mistakes. Called with -DGAME=<drive-game> -DWORK=<scratch parent>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/prefs-tool-${suffix}")

function(expect code out)
    execute_process(COMMAND "${GAME}" ${ARGN} RESULT_VARIABLE got_code OUTPUT_VARIABLE got_out
                    ERROR_VARIABLE got_err)
    if(NOT got_code EQUAL code OR NOT got_out STREQUAL out)
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "drive-game ${ARGN}: exit ${got_code} (wanted ${code})\n"
                            "out: [${got_out}] wanted [${out}]\nerr: ${got_err}")
    endif()
endfunction()

expect(0 "COINSEARNED\tint\t500\n" prefs set COINSEARNED int 500 --data-dir "${dir}")
expect(0 "sounds\tfloat\t0.5\n" --data-dir "${dir}" prefs set sounds float 0.5)
expect(0 "GameMode\tstring\t\"challange\"\n" prefs set GameMode string challange --data-dir "${dir}")
expect(0 "COINSEARNED\tint\t500\n" prefs get COINSEARNED --data-dir "${dir}")
expect(0 "COINSEARNED\tint\t500\nGameMode\tstring\t\"challange\"\nsounds\tfloat\t0.5\n"
       prefs list --data-dir "${dir}")
expect(1 "" prefs get Coins --data-dir "${dir}")
expect(2 "" prefs set COINSEARNED int 12x --data-dir "${dir}")
expect(2 "" prefs set COINSEARNED int 3000000000 --data-dir "${dir}")
expect(2 "" prefs set sounds float loud --data-dir "${dir}")
expect(2 "" prefs set COINSEARNED bool 1 --data-dir "${dir}")
expect(2 "" prefs frob --data-dir "${dir}")
expect(0 "COINSEARNED\tint\t500\n" prefs get COINSEARNED --data-dir "${dir}")
expect(0 "drive-game prefs: deleted 3 values from ${dir}/save-data.sqlite\n"
       prefs reset --data-dir "${dir}")
expect(0 "" prefs list --data-dir "${dir}")

# The headless game uses the same folder option.
file(REMOVE_RECURSE "${dir}")
execute_process(COMMAND "${GAME}" --headless --free --seconds 1 --data-dir "${dir}"
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0 OR NOT EXISTS "${dir}/save-data.sqlite")
    message(FATAL_ERROR "drive-game --headless --data-dir did not open its save in ${dir}")
endif()
file(REMOVE_RECURSE "${dir}")
