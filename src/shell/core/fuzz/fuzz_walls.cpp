// Differential fuzzing of the data folder's walls. Each input plants folders and symbolic links
// in a fresh app-data folder (links may point anywhere the fuzzer likes, out and in loops), then
// runs one file command on a fuzzed path. Invariants: whatever the scope check admits, the kernel
// resolves beneath the folder or not at all; nothing outside ever changes; no read returns an
// outside file.
//
// Input: lines "D<name>" (a folder), "L<name>\t<target>" (a link), and a last line "C<digit><path>"
// with the command: 0 mkdir, 1 mkdir recursive, 2 write_file, 3 exists, 4 read_file, 5 remove,
// 6 remove recursive. Names are single segments; relative targets may climb with "..".
//
// Safety net: the sandbox sits below 128 empty folders, deeper than any input of at most
// -max_len bytes can climb, and absolute targets other than the planted "out" are dropped, so
// even a broken wall could only reach those empty folders.

#include "shell/core/fs_plugin.hpp"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zahlenhain::shell;

namespace {

constexpr std::string_view secret = "GEHEIM";

struct sandbox {
    fs::path top;      // the temporary folder, removed when the fuzzer exits
    fs::path root;     // holds "Data" and "outside"
    fs::path app_data; // root/Data/de.mathlern.zahlenhain
    fs::path outside;
};

sandbox& fixture() {
    static sandbox box = [] {
        char pattern[] = "/tmp/zahlenhain-fuzz-walls-XXXXXX";
        const fs::path top = ::mkdtemp(pattern);
        fs::path root = top;
        for (int i = 0; i < 128; ++i) {
            root /= "p";
        }
        fs::create_directories(root / "outside");
        std::ofstream(root / "outside" / "geheim.txt") << secret;
        return sandbox{top, root, root / "Data" / "de.mathlern.zahlenhain", root / "outside"};
    }();
    static const bool cleaned_at_exit = std::atexit([] {
                                            std::error_code ignored;
                                            fs::remove_all(box.top, ignored);
                                        }) == 0;
    (void)cleaned_at_exit;
    return box;
}

bool inside(const std::string& path, const std::string& folder) {
    return path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

bool plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// The outside folder still holds exactly the one secret, and the sandbox root nothing new.
bool outside_untouched(const sandbox& box) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(box.outside)) {
        names.push_back(entry.path().filename().string());
    }
    std::ifstream in(box.outside / "geheim.txt", std::ios::binary);
    const std::string content(std::istreambuf_iterator<char>(in), {});
    std::size_t beside = 0;
    for (const auto& entry : fs::directory_iterator(box.root)) {
        beside += entry.path().filename() == "Data" || entry.path().filename() == "outside" ? 0 : 1;
    }
    std::size_t in_data = 0;
    for (const auto& entry : fs::directory_iterator(box.root / "Data")) {
        in_data += entry.path() == box.app_data ? 0 : 1;
    }
    return names == std::vector<std::string>{"geheim.txt"} && content == secret && beside == 0 &&
           in_data == 0;
}

void plant(const sandbox& box, std::string_view line) {
    const auto tab = line.find('\t');
    const std::string_view name = line.substr(1, tab == std::string_view::npos ? tab : tab - 1);
    if (!plain_name(name)) {
        return;
    }
    const fs::path at = box.app_data / "dokumente" / std::string(name);
    if (line.front() == 'D') {
        ::mkdir(at.c_str(), 0755);
    } else if (line.front() == 'L' && tab != std::string_view::npos) {
        const std::string target(line.substr(tab + 1));
        if (!target.empty() && target.front() != '/' && target.find('\0') == std::string::npos) {
            ::symlink(target.c_str(), at.c_str());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& box = fixture();
    std::error_code ignored;
    fs::remove_all(box.root / "Data", ignored);
    fs::create_directories(box.app_data / "dokumente");
    fs::create_symlink(box.outside, box.app_data / "out");
    fs::create_symlink(box.outside, box.app_data / "dokumente" / "raus");

    std::vector<std::string_view> lines;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= input.size();) {
        const auto end = std::min(input.find('\n', start), input.size());
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const std::string_view command = lines.back();
    if (command.size() < 2 || command.front() != 'C') {
        return 0;
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].empty()) {
            plant(box, lines[i]);
        }
    }
    const std::string path(command.substr(2));

    const fs_plugin plugin(path_guard({{"$APPDATA", "$APPDATA/**"}, {}}, box.app_data));
    const path_guard guard({{"$APPDATA", "$APPDATA/**"}, {}}, box.app_data);
    if (auto checked = guard.check(path, base_dir_app_data); checked.ok()) {
        const data_folder folder(box.app_data);
        if (auto opened = folder.open(checked.value().relative, O_PATH); opened.ok()) {
            const auto where =
                fs::read_symlink("/proc/self/fd/" + std::to_string(opened.value.get()), ignored);
            if (!ignored && !inside(where.string(), box.app_data.string())) {
                std::abort();
            }
        }
    }

    invoke_call call;
    static constexpr std::string_view names[] = {"mkdir",     "mkdir",  "write_file", "exists",
                                                 "read_file", "remove", "remove"};
    const auto index = static_cast<std::size_t>(command[1] - '0');
    if (index >= std::size(names)) {
        return 0;
    }
    const bool recursive = index == 1 || index == 6;
    call.args = {{"path", path}, {"options", {{"baseDir", 14}, {"recursive", recursive}}}};
    call.raw_body = "FUZZ";
    call.headers = {{"path", path}, {"options", R"({"baseDir":14})"}};
    if (index == 2) {
        call.args = nlohmann::json::object();
    }
    const auto outcome = plugin.handle(names[index], call);
    if (outcome && outcome->ok() && outcome->value().bytes == secret) {
        std::abort();
    }
    if (!outside_untouched(box)) {
        std::abort();
    }
    return 0;
}
