# A lost level ends the session with its summary and exit code 3, whether the
# time runs out (no autopilot: nobody drives) or the player walks into the lake.
# Called with -DGAME=<drive-game> -DWORK=<scratch parent> -DDATA=<the shipped data>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/failed-${suffix}")

function(expect_failed what)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
                            "${GAME}" --headless --level 1 --data-dir "${dir}/save-${what}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET TIMEOUT 120)
    if(NOT code EQUAL 3 OR NOT out MATCHES "drive-game: level 1 failed after [0-9.]+ s"
       OR NOT out MATCHES "drive-game: coins 0 -> 0")
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "${what}: exit ${code}, stdout [${out}], wanted 3 and the summary")
    endif()
endfunction()

expect_failed(timer --unset=DRIVE_GAME_CONTENT_DIR)

# Level 1 with the character set down in the lake.
file(COPY "${DATA}/" DESTINATION "${dir}/data")
file(READ "${DATA}/town.json" town)
string(JSON lake GET "${town}" lake at)
file(READ "${DATA}/levels.json" levels)
string(JSON levels SET "${levels}" levels 0 character at "${lake}")
file(WRITE "${dir}/data/levels.json" "${levels}")
expect_failed(water "DRIVE_GAME_CONTENT_DIR=${dir}/data")
file(REMOVE_RECURSE "${dir}")
