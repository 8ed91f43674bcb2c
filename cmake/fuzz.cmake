# libFuzzer targets; CTest runs each for a bounded time. The core is compiled a second time with
# the fuzzer's coverage and sanitizers.
#   fuzz_paths    request addresses, percent decoding, "file:" URLs, globs and the scope check
#   fuzz_message  the message channel's post, from size and depth checks to the answer
#   fuzz_walls    the file commands on planted links: nothing outside the folder changes
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(STATUS "fuzz targets need clang; skipped")
    return()
endif()

set(FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
add_library(shell_core_fuzzing STATIC ${SHELL_CORE_SOURCES})
target_include_directories(shell_core_fuzzing PUBLIC src)
target_link_libraries(shell_core_fuzzing PUBLIC nlohmann_json::nlohmann_json PkgConfig::BROTLI)
target_compile_options(shell_core_fuzzing PUBLIC ${FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_options(shell_core_fuzzing PUBLIC ${FUZZ_FLAGS})
zahlenhain_warnings(shell_core_fuzzing)

# zahlenhain_fuzz_target(<name> <seed folder> [libFuzzer options...])
function(zahlenhain_fuzz_target name seeds)
    add_executable(${name} src/shell/core/fuzz/${name}.cpp)
    target_link_libraries(${name} PRIVATE shell_core_fuzzing)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    zahlenhain_warnings(${name})
    set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                $<TARGET_FILE:${name}> -max_total_time=${ZAHLENHAIN_FUZZ_SECONDS} -rss_limit_mb=2048
                -print_final_stats=1 ${ARGN} ${corpus}
                ${CMAKE_SOURCE_DIR}/src/shell/core/fuzz/seeds/${seeds})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

zahlenhain_fuzz_target(fuzz_paths paths)
zahlenhain_fuzz_target(fuzz_message message)
# Short inputs keep every climb with ".." far inside the sandbox's padding (see the target).
zahlenhain_fuzz_target(fuzz_walls walls -max_len=256)
