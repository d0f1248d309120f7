# Two autoplayed runs of one level with one seed write the same timeline, byte
# for byte. Called with -DGAME=<drive-game> -DWORK=<scratch parent>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/timeline-${suffix}")
foreach(run 1 2)
    execute_process(COMMAND "${GAME}" --headless --autoplay --level 4 --seed 11
                            --data-dir "${dir}/save${run}" --timeline "${dir}/run${run}.jsonl"
                    RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
    if(NOT code EQUAL 0)
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "run ${run} exited ${code}")
    endif()
endforeach()
file(READ "${dir}/run1.jsonl" first)
file(READ "${dir}/run2.jsonl" second)
file(REMOVE_RECURSE "${dir}")
if(NOT first STREQUAL second)
    message(FATAL_ERROR "the two timelines differ")
endif()
# The player passes through the real menu: its canvas shows on the way.
string(FIND "${first}" "{\"details\":{\"panel\":\"MainMenuCanvas\"},\"kind\":\"panel shown\"" menu)
if(menu EQUAL -1)
    message(FATAL_ERROR "the timeline does not show the main menu")
endif()
foreach(kind "\"session\"" "\"scene\"" "\"panel shown\"" "\"objective\"" "\"checkpoint\""
             "\"coins\"" "\"coin pickup\"" "\"pose\"" "\"ad\"" "\"analytics\"" "\"summary\"")
    string(FIND "${first}" "\"kind\":${kind}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the timeline has no ${kind} line")
    endif()
endforeach()
