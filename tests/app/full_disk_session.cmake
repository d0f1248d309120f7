# A session on a disk that takes no more bytes (a file-size limit of 0, so no
# real disk is filled) still reads the save, and its summary and exit code 4
# say that its progress is not saved; the save stays as it was.
# Called with -DGAME=<drive-game> -DWORK=<scratch parent>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/full-disk-${suffix}")

execute_process(COMMAND "${GAME}" prefs set COINSEARNED int 1234 --data-dir "${dir}"
                RESULT_VARIABLE code OUTPUT_QUIET)
# A write past the limit fails (instead of ending the process) once SIGXFSZ is
# ignored, which exec keeps.
execute_process(COMMAND bash -c "trap '' XFSZ; ulimit -f 0; exec \"$0\" --headless --free --autoplay --seconds 30 --data-dir \"$1\""
                        "${GAME}" "${dir}"
                RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND "${GAME}" prefs get COINSEARNED --data-dir "${dir}"
                OUTPUT_VARIABLE saved)
file(REMOVE_RECURSE "${dir}")
if(NOT played EQUAL 4 OR NOT out MATCHES "coins 1234 -> [0-9]+"
   OR NOT out MATCHES "progress not saved: cannot write")
    message(FATAL_ERROR "exit ${played}, out [${out}], err [${err}]")
endif()
if(NOT saved STREQUAL "COINSEARNED\tint\t1234\n")
    message(FATAL_ERROR "the save changed: [${saved}]")
endif()
