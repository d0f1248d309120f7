# Runs "drive-game report" the way a tester does: a played level's page, then
# the mistakes, each one line on stderr and no page. Called with
# -DGAME=<drive-game> -DWORK=<scratch parent>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/report-${suffix}")

function(fail what)
    file(REMOVE_RECURSE "${dir}")
    message(FATAL_ERROR "${what}")
endfunction()

function(expect_refusal what code pattern)
    execute_process(COMMAND "${GAME}" report ${ARGN} RESULT_VARIABLE got OUTPUT_QUIET
                    ERROR_VARIABLE err)
    string(REGEX MATCHALL "\n" breaks "${err}")
    list(LENGTH breaks lines)
    if(NOT got EQUAL code OR NOT err MATCHES "${pattern}" OR (code EQUAL 1 AND NOT lines EQUAL 1))
        fail("${what}: exit ${got}, stderr [${err}], wanted ${code} and one line matching ${pattern}")
    endif()
endfunction()

execute_process(COMMAND "${GAME}" --headless --autoplay --level 3 --data-dir "${dir}/save"
                        --timeline "${dir}/run.jsonl"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
    fail("the level exited ${code}")
endif()
execute_process(COMMAND "${GAME}" report "${dir}/run.jsonl" --out "${dir}/run.html"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${dir}/run.html" page)
if(NOT code EQUAL 0 OR NOT out MATCHES "wrote .*run.html \\(1 session, [0-9]+ pose samples\\)"
   OR NOT page MATCHES "<h2>Level 3: complete</h2>" OR page MATCHES "<script"
   OR page MATCHES "(src|href)=\"[a-z]*:?//")
    fail("the report of level 3: exit ${code}, out [${out}], err [${err}]")
endif()

# A line of junk in the middle, and a file cut off inside its last line.
file(STRINGS "${dir}/run.jsonl" lines)
list(INSERT lines 2 "garbage")
list(JOIN lines "\n" broken)
file(WRITE "${dir}/broken.jsonl" "${broken}\n")
expect_refusal("a malformed line" 1 "broken.jsonl: line 3: not a JSON object"
               "${dir}/broken.jsonl" --out "${dir}/broken.html")
file(READ "${dir}/run.jsonl" whole)
string(LENGTH "${whole}" length)
math(EXPR cut "${length} - 20")
string(SUBSTRING "${whole}" 0 ${cut} truncated)
file(WRITE "${dir}/cut.jsonl" "${truncated}")
expect_refusal("a cut-off file" 1 "line [0-9]+: cut off" "${dir}/cut.jsonl" --out "${dir}/cut.html")
string(REPLACE "\"version\":2" "\"version\":7" newer "${whole}")
file(WRITE "${dir}/newer.jsonl" "${newer}")
expect_refusal("another version" 1 "line 1: timeline of version 7" "${dir}/newer.jsonl"
               --out "${dir}/newer.html")
foreach(page broken cut newer)
    if(EXISTS "${dir}/${page}.html")
        fail("a refused timeline left ${page}.html behind")
    endif()
endforeach()

expect_refusal("the page over its timeline" 1 "is the timeline itself" "${dir}/run.jsonl"
               --out "${dir}/run.jsonl")
expect_refusal("no such timeline" 1 "cannot open the timeline" "${dir}/none.jsonl"
               --out "${dir}/none.html")
expect_refusal("no --out" 2 "--out is required" "${dir}/run.jsonl")
file(REMOVE_RECURSE "${dir}")
