# Fails when a source includes what its layer may not:
# - game code (and platform/) includes the runtime's internals instead of platform/;
# - content/ reaches the runtime other than through its one authoring header
#   (and the data files' JSON parser, which its data reader shares with the
#   runtime's own settings files);
# - gameplay/ includes driving/: the driving feel builds on the gameplay
#   session, never the other way round.
# Called with -DROOT=<repository root>.

# Files under `folders` with an include of `prefix` other than `allowed`.
function(find_offenders folders prefix allowed out)
    set(found "")
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
        foreach(file IN LISTS files)
            file(STRINGS "${file}" hits REGEX "#include[ \t]+[\"<]${prefix}")
            if(allowed)
                list(FILTER hits EXCLUDE REGEX "#include[ \t]+[\"<]${allowed}[\">]")
            endif()
            if(hits)
                list(APPEND found "${file}")
            endif()
        endforeach()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

find_offenders("state;gameplay;driving;frontend;ads;platform" "runtime/" "" game)
find_offenders("content" "runtime/" "runtime/(authoring|data/json_text)\\.h" content)
find_offenders("gameplay" "driving/" "" upward)

set(problems "")
if(game)
    string(APPEND problems "\ngame code includes runtime/ internals: ${game}")
endif()
if(content)
    string(APPEND problems "\ncontent/ includes runtime/ other than runtime/authoring.h and runtime/data/json_text.h: ${content}")
endif()
if(upward)
    string(APPEND problems "\ngameplay/ includes driving/: ${upward}")
endif()
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
message(STATUS "layers include only what they may")
