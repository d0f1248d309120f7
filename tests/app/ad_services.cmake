# The headless game runs the ad package against the simulated services: the
# events file shows consent, the network's start-ups, remote config and the
# package's events; offline the game still reaches the menu; a faulty settings
# file is exit 1 with one line, a bad option exit 2.
# Called with -DGAME=<drive-game> -DWORK=<scratch parent>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/ad-services-${suffix}")
file(MAKE_DIRECTORY "${dir}")

function(run_game expected_code)
    execute_process(COMMAND "${GAME}" --headless --free --seconds 3 --data-dir "${dir}/save"
                            ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL expected_code)
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "drive-game ${ARGN}: exit ${code}, wanted ${expected_code}: ${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/expect_in.cmake")

run_game(0 --events "${dir}/online.jsonl")
file(READ "${dir}/online.jsonl" online)
expect_in("${online}" "the events file"
          [["event":"consent"]] [["action":"info_updated"]] [["action":"form_shown"]]
          [["action":"initialized","detail":"SimulatedNetwork.MobileAds","event":"ad_network"]]
          [["event":"remote_config","outcome":"success"]] [["action":"activate"]]
          [["name":"Fw_AdmobInitializing"]] [["name":"Fw_AdmobInitialized"]])

run_game(0 --offline --events "${dir}/offline.jsonl")
expect_in("${out}" "the offline run" "scene 2 'MenuScene'")
file(READ "${dir}/offline.jsonl" offline)
expect_in("${offline}" "the offline events" [["outcome":"offline"]] [["step":"update"]])
string(FIND "${offline}" [["name":"Fw_AdmobInitialized"]] ready)
if(NOT ready EQUAL -1)
    message(FATAL_ERROR "offline, an adapter reported ready")
endif()

file(WRITE "${dir}/bad.json" [[{"formats": {"banner": {"fill": 2}}}]])
run_game(1 --ad-settings "${dir}/bad.json")
expect_in("${err}" "the fault" "bad.json: field 'formats.banner.fill': expected a number from 0 to 1")
run_game(2 --ad-fill 2)
run_game(2 --remote-fetch sometimes)
file(REMOVE_RECURSE "${dir}")
