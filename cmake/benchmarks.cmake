# Benchmarks print figures; they are not tests and CTest does not run them.
add_executable(bench_serving benchmarks/bench_serving.cpp)
target_link_libraries(bench_serving PRIVATE shell_core front_end_table benchmark::benchmark)
zahlenhain_warnings(bench_serving)
