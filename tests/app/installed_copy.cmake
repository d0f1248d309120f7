# An installed copy of the game runs a level from any folder: it finds its data
# beside itself, with no help from the build or source tree.
# Called with -DBUILD=<build folder> -DWORK=<scratch parent>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/installed-${suffix}")
set(prefix "${dir}/prefix")

function(fail what)
    file(REMOVE_RECURSE "${dir}")
    message(FATAL_ERROR "${what}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    fail("cmake --install: exit ${code}: ${err}")
endif()
file(MAKE_DIRECTORY "${dir}/elsewhere")

function(run_installed)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DRIVE_GAME_CONTENT_DIR
                            "${prefix}/bin/drive-game" --headless --autoplay --level 1
                            --data-dir "${dir}/save"
                    WORKING_DIRECTORY "${dir}/elsewhere"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(code "${code}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

run_installed()
if(NOT code EQUAL 0 OR NOT out MATCHES "level 1 complete after")
    fail("the installed copy: exit ${code}, stdout [${out}], stderr [${err}]")
endif()

# What it read was the installed data: without it the copy names that place.
file(REMOVE "${prefix}/share/drive-game/levels.json")
run_installed()
if(NOT code EQUAL 1 OR NOT err MATCHES "${prefix}/share/drive-game/levels.json: cannot open")
    fail("without its data: exit ${code}, stderr [${err}]")
endif()
file(REMOVE_RECURSE "${dir}")
