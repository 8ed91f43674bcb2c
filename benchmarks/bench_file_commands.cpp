// The file commands as the page drives them: write_file of 1 MiB and of 10 MB into "dokumente",
// then read_file of the same file, beside a plain write and read of the same bytes through the
// operating system, which is the floor any file command can reach.

#include "ratio_reporter.hpp"
#include "shell/core/fs_plugin.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace zahlenhain::shell;

// The app-data folder of the benchmark, on the same file system as a user's home.
class bench_folder {
public:
    bench_folder() {
        // An array rather than a pointer to a literal, because mkdtemp writes the unique part of
        // the name over the X characters in place.
        char pattern[] = "/tmp/zahlenhain-bench-XXXXXX";
        root_ = ::mkdtemp(pattern);
        fs::create_directories(app_data() / "dokumente");
    }
    bench_folder(const bench_folder&) = delete;
    bench_folder& operator=(const bench_folder&) = delete;
    ~bench_folder() {
        // With an error code, remove_all reports failure through it instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path app_data() const { return root_ / "de.mathlern.zahlenhain"; }

private:
    fs::path root_;
};

// Gives the same bytes on every run: the values start 0, 138, 25 and repeat after 251 bytes.
std::string document(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919) % 251);
    }
    return bytes;
}

void round_trip(benchmark::State& state) {
    const bench_folder folder;
    const fs_plugin plugin(path_guard({{"$APPDATA", "$APPDATA/**"}, {}}, folder.app_data()));
    const std::string bytes = document(static_cast<std::size_t>(state.range(0)));
    // Built once, as it is the same in each iteration. The write call is built inside the loop, so
    // filling it counts towards the measured time.
    invoke_call read;
    read.args = {{"path", "dokumente/skript.pdf"}, {"options", {{"baseDir", 14}}}};
    for (auto _ : state) {
        invoke_call write;
        write.raw_body = bytes;
        // Path and options travel as headers here, with the slash as %2F, and as args in the read
        // call; both name the same file.
        write.headers = {{"path", "dokumente%2Fskript.pdf"}, {"options", R"({"baseDir":14})"}};
        if (!plugin.handle("write_file", write)->ok()) {
            state.SkipWithError("write_file failed");
            return;
        }
        auto back = plugin.handle("read_file", read);
        // The order matters: value() is reached only after ok() held. Lengths are compared, not
        // contents.
        if (!back->ok() || back->value().bytes->size() != bytes.size()) {
            state.SkipWithError("read_file failed");
            return;
        }
        benchmark::DoNotOptimize(back);
    }
    // Times two because each iteration moves the bytes out and back: 2,097,152 bytes per iteration
    // for the 1 MiB run.
    state.SetBytesProcessed(state.iterations() * 2 * state.range(0));
}

// The same bytes written and read back with plain system calls on one fixed name.
void plain_round_trip(benchmark::State& state) {
    const bench_folder folder;
    const std::string path = (folder.app_data() / "dokumente/skript.pdf").string();
    const std::string bytes = document(static_cast<std::size_t>(state.range(0)));
    // Allocated before the loop, so the floor holds no allocation of the read buffer.
    std::string back(bytes.size(), '\0');
    for (auto _ : state) {
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // One call has to take all the bytes; a short count ends the run as a failure. A failed
        // open shows up here too, since writing to descriptor -1 returns -1.
        const bool wrote =
            ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::close(out);
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const bool read = ::read(in, back.data(), back.size()) == static_cast<ssize_t>(back.size());
        ::close(in);
        if (!wrote || !read) {
            state.SkipWithError("plain file access failed");
            return;
        }
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(state.iterations() * 2 * state.range(0));
}

} // namespace

int main(int argc, char** argv) {
    using bench = void (*)(benchmark::State&);
    // Both functions run at 1,048,576 and 10,000,000 bytes. Arg and UseRealTime extend the
    // reported name, giving for example plain_round_trip/1048576/real_time.
    for (const auto& [name, function] :
         {std::pair<const char*, bench>{"file_commands_round_trip", round_trip},
          std::pair<const char*, bench>{"plain_round_trip", plain_round_trip}}) {
        benchmark::RegisterBenchmark(name, function)
            ->Arg(1 << 20)
            ->Arg(10'000'000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    // These names have to match the reported ones exactly; a floor name without a run reads as 0
    // and its line is not printed.
    zahlenhain::benchmarks::ratio_reporter reporter({
        {"1 MiB commands / plain", "file_commands_round_trip/1048576/real_time",
         "plain_round_trip/1048576/real_time"},
        {"10 MB commands / plain", "file_commands_round_trip/10000000/real_time",
         "plain_round_trip/10000000/real_time"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
