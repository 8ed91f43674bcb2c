// Serving one request from the embedded table (lookup + Brotli decode + headers) for the start
// page and for the largest script, beside a plain copy of the same decompressed bytes, which is
// the floor any serving can reach. Also decodes the largest script compressed at quality 9 and 11,
// the figures behind the table's choice of quality.

#include "embedded_front_end.hpp"
#include "ratio_reporter.hpp"
#include "shell/core/asset_server.hpp"
#include "shell/core/brotli_decode.hpp"

#include <benchmark/benchmark.h>
#include <brotli/encode.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace zahlenhain;

const shell::embedded_assets& assets() {
    static const shell::embedded_assets table(generated::front_end_descriptor());
    return table;
}

const shell::asset_server& server() {
    static const shell::asset_server serving(
        assets(), shell::csp_policy{{"script-src", "'self' 'wasm-unsafe-eval'"}},
        "zahlenhain://localhost");
    return serving;
}

const std::string& largest_script_key() {
    static const std::string key = [] {
        const auto descriptor = generated::front_end_descriptor();
        std::string best;
        std::size_t best_size = 0;
        for (const auto& file : descriptor.files) {
            if (file.key.ends_with(".js") && file.compressed.size() > best_size) {
                best = std::string(file.key);
                best_size = file.compressed.size();
            }
        }
        return best;
    }();
    return key;
}

void serve(benchmark::State& state, const std::string& key) {
    const std::string url = "zahlenhain://localhost" + key;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto response = server().serve(url);
        bytes = response.body.size();
        benchmark::DoNotOptimize(response);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void copy(benchmark::State& state, const std::string& key) {
    const std::string source = *assets().get(key);
    for (auto _ : state) {
        std::string target(source.size(), '\0');
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

void decode_at_quality(benchmark::State& state) {
    const std::string plain = *assets().get(largest_script_key());
    std::string compressed(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
    std::size_t size = compressed.size();
    BrotliEncoderCompress(static_cast<int>(state.range(0)), BROTLI_DEFAULT_WINDOW,
                          BROTLI_MODE_GENERIC, plain.size(),
                          reinterpret_cast<const std::uint8_t*>(plain.data()), &size,
                          reinterpret_cast<std::uint8_t*>(compressed.data()));
    compressed.resize(size);
    for (auto _ : state) {
        auto bytes = shell::brotli_decompress(compressed);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plain.size()));
    state.counters["compressed_bytes"] = static_cast<double>(size);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("serve_index_html", serve, std::string("/index.html"));
    benchmark::RegisterBenchmark("copy_index_html", copy, std::string("/index.html"));
    benchmark::RegisterBenchmark("serve_largest_script", serve, largest_script_key());
    benchmark::RegisterBenchmark("copy_largest_script", copy, largest_script_key());
    benchmark::RegisterBenchmark("decode_largest_script_at_quality", decode_at_quality)
        ->Arg(9)
        ->Arg(11)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    std::printf("largest script: %s\n", largest_script_key().c_str());
    benchmarks::ratio_reporter reporter({
        {"index.html serve / copy", "serve_index_html", "copy_index_html"},
        {"largest script serve / copy", "serve_largest_script", "copy_largest_script"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
