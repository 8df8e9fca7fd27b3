# Warnings for the project's own targets.
function(stellarc_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(STELLARC_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
