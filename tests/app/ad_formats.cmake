# A level against the ad package over the simulated network: with every load
# filled, the level shows interstitials, the vehicle ordered by phone comes
# with its rewarded video, the result panel pays the level's reward and our
# autopilot doubles it once through a rewarded ad, and the timeline has the
# network's every step; with no internet the level plays on, no ad is asked
# for, the phone says so and the reward is paid once.
# Called with -DGAME=<drive-game> -DWORK=<scratch parent> -DDATA=<the shipped data>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/ad-formats-${suffix}")

# The level's result is our autopilot's (it drives whichever vehicle it is in):
# complete or failed, the session must end with its summary.
function(play_level name)
    execute_process(COMMAND "${GAME}" --headless --autoplay --level 6 --order-vehicle 1
                            --data-dir "${dir}/save-${name}" --timeline "${dir}/${name}.jsonl"
                            ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET TIMEOUT 120)
    if(NOT code EQUAL 0 AND NOT code EQUAL 3)
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "${name}: exit ${code}: ${out}")
    endif()
    file(READ "${dir}/${name}.jsonl" timeline)
    set(out "${out}" PARENT_SCOPE)
    set(timeline "${timeline}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/expect_in.cmake")

file(READ "${DATA}/levels.json" levels)
string(JSON reward GET "${levels}" levels 5 reward)

# expect_paid(TIMELINE WHAT TIMES): the balance rose by exactly the level's
# reward TIMES times on the timeline (drifts and coins picked up pay other sums).
function(expect_paid timeline what times)
    string(REGEX MATCHALL [[{"details":{"from":-?[0-9]+,"to":-?[0-9]+},"kind":"coins"]] changes
           "${timeline}")
    set(paid 0)
    foreach(change IN LISTS changes)
        string(REGEX MATCH [["from":(-?[0-9]+),"to":(-?[0-9]+)]] ignored "${change}")
        math(EXPR gain "${CMAKE_MATCH_2} - ${CMAKE_MATCH_1}")
        if(gain EQUAL reward)
            math(EXPR paid "${paid} + 1")
        endif()
    endforeach()
    if(NOT paid EQUAL times)
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "${what}: the reward of ${reward} was paid ${paid} times, not ${times}")
    endif()
endfunction()

# Testing mode: the networks' test units and no interval between interstitials.
play_level(filled --ad-fill 1 --ads-testing)
expect_in("${out}" "the filled run's summary" "level 6 complete" "rewards granted 2")
if(NOT out MATCHES "ads requested [1-9][0-9]*, shown [1-9]")
    message(FATAL_ERROR "the filled run's summary: ${out}")
endif()
expect_in("${timeline}" "the filled run's timeline"
          [["action":"request","format":"interstitial"]] [["action":"fill","format":"interstitial"]]
          [["action":"opened","format":"interstitial"]] [["action":"closed","format":"interstitial"]]
          [["action":"opened","format":"rewarded"]] [["action":"reward_granted","rewardCode":25]]
          [["action":"closed","format":"rewarded"]] [["action":"request","format":"banner"]]
          [["action":"request","format":"appOpen"]] [["action":"reward_granted","rewardCode":3]]
          [[{"details":{"panel":"DoubleRewardButton"},"kind":"panel hidden"]])
expect_paid("${timeline}" "the filled run" 2)

play_level(offline --offline)
expect_in("${out}" "the offline run's summary" "level 6 complete"
          "ads requested 0, shown 0, rewards granted 0")
expect_in("${timeline}" "the offline run's timeline" [[{"text":" Ad Not Available "},"kind":"toast"]]
          [[{"details":{"panel":"CompleteButtons"},"kind":"panel shown"]])
expect_paid("${timeline}" "the offline run" 1)
string(FIND "${timeline}" [["action":"request"]] requested)
if(NOT requested EQUAL -1)
    message(FATAL_ERROR "offline, an ad was asked for")
endif()
file(REMOVE_RECURSE "${dir}")
