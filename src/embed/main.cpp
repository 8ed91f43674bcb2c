// The build step: turns the front end's build folder into the host's embedded file table.
//   zahlenhain_embed <build folder> <icon png> <output folder> <brotli quality>
// Every file becomes one Brotli-compressed entry keyed "/" + its relative path; script files and
// each page's inline scripts get their CSP hashes. Re-runs with unchanged input write nothing.

#include "inline_scripts.hpp"
#include "script_hash.hpp"
#include "table_writer.hpp"

#include <algorithm>
#include <atomic>
#include <brotli/encode.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/file.h>
#include <thread>

namespace fs = std::filesystem;
using namespace zahlenhain::embed;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string compress(const std::string& bytes, int quality) {
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
    std::size_t size = out.size();
    if (BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                              reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                              reinterpret_cast<std::uint8_t*>(out.data())) != BROTLI_TRUE) {
        throw std::runtime_error("cannot compress");
    }
    out.resize(size);
    return out;
}

struct source_file {
    std::string key;
    fs::path path;
    std::string bytes;
};

constexpr auto quiet_period = std::chrono::milliseconds(1000);
constexpr int max_settle_tries = 120;

// Empty while the folder is missing, as it briefly is while a front-end build replaces it;
// nothing when files vanished during the walk.
std::optional<std::vector<source_file>> walk(const fs::path& root) {
    std::vector<source_file> files;
    try {
        if (!fs::is_directory(root)) {
            return files;
        }
        for (const auto& item : fs::recursive_directory_iterator(root)) {
            if (item.is_regular_file()) {
                files.push_back({"/" + fs::relative(item.path(), root).generic_string(),
                                 item.path(), read_file(item.path())});
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.key < b.key; });
    return files;
}

std::string manifest_of(const std::vector<source_file>& files, const std::string& icon,
                        int quality) {
    std::string manifest = "format " + std::to_string(table_format) + "\nquality " +
                           std::to_string(quality) + "\nicon " + sha256_hex(icon) + "\n";
    for (const auto& file : files) {
        manifest += file.key + " " + sha256_hex(file.bytes) + "\n";
    }
    return manifest;
}

// Compression at high quality is the slow part; files are independent, so use every core.
void compress_all(const std::vector<source_file>& files, std::vector<table_entry>& entries,
                  int quality) {
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> workers;
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned w = 0; w < count; ++w) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < files.size(); i = next++) {
                entries[i].compressed = compress(files[i].bytes, quality);
            }
        });
    }
}

// Two builds sharing one output folder run this step one after the other: interleaved, one run's
// descriptor could end up beside the other's blob and manifest. Held until the process ends.
void hold_output_lock(const fs::path& out_dir) {
    fs::create_directories(out_dir);
    const fs::path lock_path = out_dir / "front_end.lock";
    const int lock = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        throw std::runtime_error("cannot lock " + lock_path.string() + ": " + std::strerror(errno));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr
            << "usage: zahlenhain_embed <build folder> <icon png> <output folder> <quality>\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        const fs::path out_dir = argv[3];
        const int quality = std::stoi(argv[4]);
        const std::string icon = read_file(argv[2]);
        hold_output_lock(out_dir);
        const fs::path manifest_path = out_dir / "front_end.manifest";
        const bool have_output =
            fs::exists(manifest_path) && fs::exists(out_dir / "front_end_table.cpp");
        const std::string previous = have_output ? read_file(manifest_path) : "";

        auto files = walk(root);
        std::string manifest = files ? manifest_of(*files, icon, quality) : "";
        if (files && manifest == previous) {
            return 0;
        }
        // The folder changed: wait until it stays the same for a moment, so that a front-end
        // build still writing its files is not caught half-way.
        for (int tries = 0;; ++tries) {
            std::this_thread::sleep_for(quiet_period);
            auto again = walk(root);
            std::string settled = again ? manifest_of(*again, icon, quality) : "";
            if (again && files && settled == manifest) {
                break;
            }
            if (tries == max_settle_tries) {
                throw std::runtime_error("the front-end build in " + root.string() +
                                         " keeps changing");
            }
            files = std::move(again);
            manifest = std::move(settled);
        }

        if (std::none_of(files->begin(), files->end(),
                         [](const source_file& f) { return f.key == "/index.html"; })) {
            throw std::runtime_error("no front-end build in " + root.string() +
                                     " (run `npm run build` first)");
        }
        generated_table table;
        table.icon_png = icon;
        table.entries.resize(files->size());
        for (std::size_t i = 0; i < files->size(); ++i) {
            const auto& file = (*files)[i];
            table.entries[i].key = file.key;
            table.entries[i].size = file.bytes.size();
            if (file.key.ends_with(".js") || file.key.ends_with(".mjs")) {
                table.global_hashes.push_back(script_hash_source(file.bytes));
            }
            if (file.key.ends_with(".html")) {
                for (const auto& script : inline_scripts(file.bytes)) {
                    table.entries[i].inline_hashes.push_back(script_hash_source(script));
                }
            }
        }
        compress_all(*files, table.entries, quality);
        write_table(table, out_dir);
        // Last, so that an interrupted run leaves the old manifest and the next run starts over.
        write_if_changed(manifest_path, manifest);
        std::cout << "embedded " << files->size() << " front-end files\n";
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "zahlenhain_embed: " << failure.what() << "\n";
        return 1;
    }
}
