# A broken data file stops the game with a line naming the file and the field,
# and exit code 1. Called with -DGAME=<drive-game> -DWORK=<scratch parent>
# -DDATA=<the shipped data folder>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/faulty-${suffix}")

function(expect_fault what pattern)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "DRIVE_GAME_CONTENT_DIR=${dir}/data"
                            "${GAME}" --headless --autoplay --data-dir "${dir}/save"
                    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT code EQUAL 1 OR NOT err MATCHES "${pattern}")
        file(REMOVE_RECURSE "${dir}")
        message(FATAL_ERROR "${what}: exit ${code}, stderr [${err}], wanted 1 and ${pattern}")
    endif()
endfunction()

file(COPY "${DATA}/" DESTINATION "${dir}/data")
file(READ "${DATA}/levels.json" levels)

string(REPLACE "\"timeLimit\": 40" "\"timeLimit\": \"forty\"" broken "${levels}")
file(WRITE "${dir}/data/levels.json" "${broken}")
expect_fault("a text for a number" "levels.json: field 'levels\\[0\\].timeLimit': expected a whole number")

# A number no double holds was an uncaught exception that aborted the game.
string(REPLACE "\"reward\": 500" "\"reward\": 1e309" broken "${levels}")
file(WRITE "${dir}/data/levels.json" "${broken}")
expect_fault("a number beyond the double range"
             "levels.json: field 'levels\\[0\\].reward': the number 1e309 is too large to read")

string(SUBSTRING "${levels}" 0 200 cut)
file(WRITE "${dir}/data/levels.json" "${cut}")
expect_fault("a cut-off file" "levels.json: not valid JSON")

file(REMOVE "${dir}/data/levels.json")
expect_fault("a missing file" "levels.json: cannot open the file")
file(REMOVE_RECURSE "${dir}")
