// Serving one request from the embedded table (lookup + Brotli decode + headers) for the start
// page and for the largest script, beside a plain one-shot Brotli decode of the same entry into a
// buffer of its size, which is the floor any serving from a compressed table can reach. Also
// decodes the largest script compressed at quality 9 and 11, the figures behind the table's
// choice of quality, and prints the size of the whole table.

#include "embedded_front_end.hpp"
#include "ratio_reporter.hpp"
#include "shell/core/asset_server.hpp"
#include "shell/core/brotli_decode.hpp"

#include <benchmark/benchmark.h>
#include <brotli/decode.h>
#include <brotli/encode.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace zahlenhain;

// Built on the first call and then shared by the server, the plain decodes and the quality runs,
// so they all work on the same entries.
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

// Chosen once by compressed size, not decoded size. The result is empty when no key ends in .js.
const std::string& largest_script_key() {
    static const std::string key = [] {
        const auto descriptor = generated::front_end_descriptor();
        std::string best;
        std::size_t best_size = 0;
        for (const auto& file : descriptor.files) {
            // The strict comparison keeps the earlier file when two have the same size.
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
        // Each iteration serves the same address, so the last body size stands for all of them in
        // the throughput figure.
        bytes = response.body.size();
        benchmark::DoNotOptimize(response);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// The key must name an entry of the table, because the result of find is dereferenced directly.
void plain_decode(benchmark::State& state, const std::string& key) {
    const shell::embedded_file& file = *assets().find(key);
    const auto* in = reinterpret_cast<const std::uint8_t*>(file.compressed.data());
    for (auto _ : state) {
        // Left uninitialised on purpose of the measurement: zeroing file.size bytes first would
        // add work to the floor that decoding does not need.
        auto target = std::make_unique_for_overwrite<std::uint8_t[]>(file.size);
        // Goes in as the capacity of the buffer and comes out as the decoded length, so it is set
        // again for each call.
        std::size_t size = file.size;
        BrotliDecoderDecompress(file.compressed.size(), in, &size, target.get());
        benchmark::DoNotOptimize(target);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size));
}

// Sums both sizes over the whole table, so the two totals show what compression saves.
void print_table_size() {
    std::size_t compressed = 0;
    std::size_t decoded = 0;
    const auto descriptor = generated::front_end_descriptor();
    for (const auto& file : descriptor.files) {
        compressed += file.compressed.size();
        decoded += file.size;
    }
    std::printf("embedded table: %zu files, %zu bytes compressed, %zu bytes decoded\n",
                descriptor.files.size(), compressed, decoded);
}

// The argument is the Brotli quality. Compression happens once before the loop, so only decoding
// is timed.
void decode_at_quality(benchmark::State& state) {
    const std::string plain = *assets().get(largest_script_key());
    // Sized for the worst case, since the compressed length is not known until the encoder has
    // run.
    std::string compressed(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
    std::size_t size = compressed.size();
    BrotliEncoderCompress(static_cast<int>(state.range(0)), BROTLI_DEFAULT_WINDOW,
                          BROTLI_MODE_GENERIC, plain.size(),
                          reinterpret_cast<const std::uint8_t*>(plain.data()), &size,
                          reinterpret_cast<std::uint8_t*>(compressed.data()));
    // Cuts off the unused tail; otherwise the decoder would be handed zero bytes after the end of
    // the stream.
    compressed.resize(size);
    for (auto _ : state) {
        auto bytes = shell::brotli_decompress(compressed, plain.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plain.size()));
    // Puts the compressed size beside the decode time, so both sides of the choice of quality
    // appear in one row.
    state.counters["compressed_bytes"] = static_cast<double>(size);
}

} // namespace

int main(int argc, char** argv) {
    // Without Arg or UseRealTime the reported name stays as registered, which is why the ratio
    // lines below use the bare names.
    benchmark::RegisterBenchmark("serve_index_html", serve, std::string("/index.html"));
    benchmark::RegisterBenchmark("decode_index_html", plain_decode, std::string("/index.html"));
    benchmark::RegisterBenchmark("serve_largest_script", serve, largest_script_key());
    benchmark::RegisterBenchmark("decode_largest_script", plain_decode, largest_script_key());
    benchmark::RegisterBenchmark("decode_largest_script_at_quality", decode_at_quality)
        ->Arg(9)
        ->Arg(11)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    std::printf("largest script: %s\n", largest_script_key().c_str());
    print_table_size();
    // The quality runs have no line here, as they are compared with each other and not with a
    // floor.
    benchmarks::ratio_reporter reporter({
        {"index.html serve / decode", "serve_index_html", "decode_index_html"},
        {"largest script serve / decode", "serve_largest_script", "decode_largest_script"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
