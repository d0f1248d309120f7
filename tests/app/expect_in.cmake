# expect_in(TEXT WHAT FRAGMENT...): fails the test, after removing the caller's
# scratch folder ${dir}, when TEXT lacks one of the fragments.
function(expect_in text what)
    foreach(fragment IN LISTS ARGN)
        string(FIND "${text}" "${fragment}" found)
        if(found EQUAL -1)
            file(REMOVE_RECURSE "${dir}")
            message(FATAL_ERROR "${what} lacks ${fragment}")
        endif()
    endforeach()
endfunction()
