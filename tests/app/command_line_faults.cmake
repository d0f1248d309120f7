# Command-line values and output files the game must refuse, each with one
# line and its exit code: 2 for bad usage, 1 for an output that fails while
# the session runs. Called with -DGAME=<drive-game> -DWORK=<scratch parent>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/command-line-${suffix}")
set(save "${dir}/save")

function(expect code pattern)
    execute_process(COMMAND "${GAME}" ${ARGN} RESULT_VARIABLE got OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT got EQUAL code OR NOT err MATCHES "${pattern}")
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "drive-game ${ARGN}: exit ${got}, stderr [${err}], wanted ${code} "
                            "and ${pattern}")
    endif()
endfunction()

# An empty argument does not survive a CMake list, so it is passed here by itself.
function(expect_empty_refused option pattern)
    execute_process(COMMAND "${GAME}" ${ARGN} ${option} "" RESULT_VARIABLE got OUTPUT_QUIET
                    ERROR_VARIABLE err)
    if(NOT got EQUAL 2 OR NOT err MATCHES "${pattern}")
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "drive-game ${ARGN} ${option} '': exit ${got}, stderr [${err}]")
    endif()
endfunction()

set(play --headless --free --seconds 1 --data-dir "${save}")
expect(0 "" ${play})  # makes the save, so its files exist below

expect(2 "--seconds: expected a number from 0.001 to 10000000, not .nan."
       --headless --seconds nan --data-dir "${save}")
expect(2 "--seconds: expected a number" --headless --seconds -inf --data-dir "${save}")
set(bad_seed "--seed: expected a whole number from 0 to 18446744073709551615")
foreach(seed "-1" "18446744073709551616" "0x10" " 7")
    expect(2 "${bad_seed}" --headless --seed "${seed}" --data-dir "${save}")
endforeach()
expect_empty_refused(--seed "${bad_seed}" --headless --data-dir "${save}")
expect_empty_refused(--data-dir "--data-dir: expected a folder, not an empty text" --headless)
expect_empty_refused(--data-dir "--data-dir: expected a folder, not an empty text" prefs list)

# Outputs that are the save or its companions, however they are named.
foreach(output "${save}/save-data.sqlite" "${save}/save-data.sqlite-wal"
               "${save}/../save/save-data.lock")
    expect(2 "is a file of the save data" ${play} --timeline "${output}")
    expect(2 "is a file of the save data" ${play} --events "${output}")
endforeach()
file(CREATE_LINK "${save}/save-data.sqlite" "${dir}/another-name")
expect(2 "is a file of the save data" ${play} --timeline "${dir}/another-name")

# Outputs that fail while the session writes them: reported once, exit 1.
if(EXISTS /dev/full)
    expect(1 "cannot write the timeline file '/dev/full': No space left on device"
           ${play} --timeline /dev/full)
    expect(1 "cannot write the events file /dev/full: No space left on device"
           ${play} --events /dev/full)
endif()

# The save itself survived every refused run.
execute_process(COMMAND "${GAME}" prefs get GameMode --data-dir "${save}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out)
file(REMOVE_RECURSE "${dir}")
if(NOT code EQUAL 0 OR NOT out STREQUAL "GameMode\tstring\t\"free\"\n")
    message(FATAL_ERROR "the save was harmed: exit ${code}, [${out}]")
endif()
