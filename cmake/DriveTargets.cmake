# Shared settings for the project's own targets.

set(DRIVE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# Errors only where we choose them (our CI presets): a compiler release we have
# not met may warn where it should not, and a plain build must still succeed.
if(DRIVE_WARNINGS_AS_ERRORS)
    list(APPEND DRIVE_WARNINGS -Werror)
endif()

if(DRIVE_SANITIZERS)
    add_compile_options(-fsanitize=${DRIVE_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${DRIVE_SANITIZERS})
endif()

# Applies the project's warning set to one of our targets.
function(drive_target_options target)
    target_compile_options(${target} PRIVATE ${DRIVE_WARNINGS})
endfunction()

# A library made of every .cpp under the given source folders (relative to the
# repository root), less those under the folders after EXCLUDE. Headers are
# included as "folder/file.h" from the root.
function(drive_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
    set(sources "")
    foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/")
    endforeach()
    add_library(${name} STATIC ${sources} "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    drive_target_options(${name})
endfunction()
