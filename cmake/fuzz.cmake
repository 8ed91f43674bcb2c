# libFuzzer target for address/path decoding and the scope check; CTest runs it for a bounded
# time. The core is compiled a second time with the fuzzer's coverage and sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(STATUS "fuzz target needs clang; skipped")
    return()
endif()

set(FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
add_library(shell_core_fuzzing STATIC ${SHELL_CORE_SOURCES})
target_include_directories(shell_core_fuzzing PUBLIC src)
target_link_libraries(shell_core_fuzzing PUBLIC nlohmann_json::nlohmann_json PkgConfig::BROTLI)
target_compile_options(shell_core_fuzzing PUBLIC ${FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_options(shell_core_fuzzing PUBLIC ${FUZZ_FLAGS})
zahlenhain_warnings(shell_core_fuzzing)

add_executable(fuzz_paths src/shell/core/fuzz/fuzz_paths.cpp)
target_link_libraries(fuzz_paths PRIVATE shell_core_fuzzing)
target_link_options(fuzz_paths PRIVATE -fsanitize=fuzzer)
zahlenhain_warnings(fuzz_paths)

set(FUZZ_CORPUS ${CMAKE_BINARY_DIR}/fuzz-corpus)
add_test(NAME fuzz_paths
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            $<TARGET_FILE:fuzz_paths> -max_total_time=${ZAHLENHAIN_FUZZ_SECONDS} -rss_limit_mb=2048
            -print_final_stats=1 ${FUZZ_CORPUS} ${CMAKE_SOURCE_DIR}/src/shell/core/fuzz/seeds)
set_tests_properties(fuzz_paths PROPERTIES TIMEOUT 600)
file(MAKE_DIRECTORY ${FUZZ_CORPUS})
