// Fuzzes what the page controls on its way to the disk: the request address of the app scheme,
// the percent-encoded path header, "file:" URLs, and the scope check with symbolic links.
// Invariant: whatever passes the check resolves to a place inside the app-data folder.

#include "shell/core/asset_server.hpp"
#include "shell/core/glob.hpp"
#include "shell/core/path_scope.hpp"
#include "shell/core/percent_encoding.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zahlenhain::shell;

namespace {

struct sandbox {
    fs::path root;
    fs::path app_data;
    path_guard guard;
};

// A small app-data folder with a link leading out and a loop, made once per fuzzing process.
sandbox& fixture() {
    static sandbox box = [] {
        char pattern[] = "/tmp/zahlenhain-fuzz-XXXXXX";
        const fs::path root = ::mkdtemp(pattern);
        const fs::path app_data = root / "Data" / "de.mathlern.zahlenhain";
        fs::create_directories(app_data / "dokumente");
        fs::create_directories(root / "outside");
        fs::create_symlink(root / "outside", app_data / "out");
        fs::create_symlink("dokumente", app_data / "inside");
        fs::create_symlink("loop-b", app_data / "loop-a");
        fs::create_symlink("loop-a", app_data / "loop-b");
        return sandbox{root, app_data, path_guard({{"$APPDATA", "$APPDATA/**"}, {}}, app_data)};
    }();
    static const bool cleaned_at_exit = std::atexit([] {
                                            std::error_code ignored;
                                            fs::remove_all(box.root, ignored);
                                        }) == 0;
    (void)cleaned_at_exit;
    return box;
}

bool inside(const fs::path& path, const fs::path& folder) {
    const std::string p = path.string();
    const std::string f = folder.string();
    if (p.compare(0, f.size(), f) != 0) {
        return false;
    }
    return p.size() == f.size() || p[f.size()] == '/';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string key =
        asset_key(percent_decode_lossy(request_path(input, "zahlenhain://localhost")));
    if (key.empty() || key.front() != '/' || key.find("//") != std::string::npos) {
        std::abort();
    }
    if (!is_valid_utf8(percent_decode_lossy(input))) {
        std::abort();
    }
    if (auto strict = percent_decode_utf8(input); strict.ok() && !is_valid_utf8(strict.value())) {
        std::abort();
    }

    const auto split = input.find('\n');
    if (split != std::string_view::npos) {
        (void)glob_match(input.substr(0, split), input.substr(split + 1),
                         {.case_sensitive = false});
    }

    auto& box = fixture();
    for (const std::optional<int> base : {std::optional<int>(14), std::optional<int>()}) {
        auto checked = box.guard.check(input, base);
        if (checked.ok() && !inside(checked.value().resolved, box.app_data)) {
            std::abort();
        }
    }
    return 0;
}
