# Benchmarks print figures; they are not tests and CTest does not run them.
add_executable(bench_serving benchmarks/bench_serving.cpp)
target_link_libraries(bench_serving PRIVATE shell_core front_end_table benchmark::benchmark)
zahlenhain_warnings(bench_serving)

# Start to first paint: the real host with a probe, beside a bare web view (benchmarks/first-paint.mjs).
add_library(first_paint_probe STATIC benchmarks/first_paint_probe.cpp)
target_link_libraries(first_paint_probe PUBLIC PkgConfig::WEBKIT)
zahlenhain_warnings(first_paint_probe)
zahlenhain_host(zahlenhain-first-paint HOOK benchmarks/hook_first_paint.cpp)
target_include_directories(zahlenhain-first-paint PRIVATE benchmarks)
target_link_libraries(zahlenhain-first-paint PRIVATE first_paint_probe)

add_executable(bare-window benchmarks/bare_window.cpp)
target_link_libraries(bare-window PRIVATE first_paint_probe shell_core front_end_table)
zahlenhain_warnings(bare-window)

# The file commands' write and read round trip beside plain system calls on the same bytes.
add_executable(bench_file_commands benchmarks/bench_file_commands.cpp)
target_link_libraries(bench_file_commands PRIVATE shell_core benchmark::benchmark)
zahlenhain_warnings(bench_file_commands)
