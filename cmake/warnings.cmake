# Warnings are errors for our own code; third-party headers come in as system includes.
function(zahlenhain_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
        -Wold-style-cast -Wnull-dereference -Wimplicit-fallthrough -Werror)
endfunction()
