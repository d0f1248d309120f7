# The window mode from the command line, as a player starts it. Called with
# -DGAME=<drive-game> -DWORK=<scratch parent> [-DXVFB_RUN=<xvfb-run>].
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/window-cli-${suffix}")
file(MAKE_DIRECTORY "${dir}")

# No display: one line saying why, exit code 1.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
                        "${GAME}" --frames 5 --data-dir "${dir}/save"
                RESULT_VARIABLE code ERROR_VARIABLE error OUTPUT_QUIET)
string(STRIP "${error}" error)
string(REGEX MATCHALL "\n" breaks "${error}")
list(LENGTH breaks extra)
if(NOT code EQUAL 1 OR NOT error MATCHES "no display" OR NOT extra EQUAL 0)
    message(FATAL_ERROR "without a display: exit ${code}, said '${error}'")
endif()

# The window's options need the window.
execute_process(COMMAND "${GAME}" --headless --frames 5 --screenshot "${dir}/x.png"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 2)
    message(FATAL_ERROR "--screenshot with --headless: exit ${code}, expected 2")
endif()

# Our driver cannot choose a level the menu shows locked: said before any window opens.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY "${GAME}" --autoplay --level 3
                        --frames 5 --data-dir "${dir}/save"
                RESULT_VARIABLE code ERROR_VARIABLE error OUTPUT_QUIET)
if(NOT code EQUAL 1 OR NOT error MATCHES "level 3 is locked.*UNLOCKED_LEVEL int 3")
    message(FATAL_ERROR "a locked level for our driver: exit ${code}, said '${error}'")
endif()

# A screenshot of the autopilot's session in a real window.
if(XVFB_RUN)
    execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x720x24" "${GAME}" --autoplay
                            --frames 60 --screenshot "${dir}/shot.png" --data-dir "${dir}/save"
                    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
    file(SIZE "${dir}/shot.png" size)
    if(NOT code EQUAL 0 OR NOT output MATCHES "saved .*shot.png \\(1280x720, frame 60\\)" OR
       size LESS 1000)
        message(FATAL_ERROR "screenshot run: exit ${code}, printed '${output}' '${error}'")
    endif()
endif()
file(REMOVE_RECURSE "${dir}")
