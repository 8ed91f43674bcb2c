#pragma once
// Path resolution and the scope check of the file commands: the page names a path (plain or a
// "file:" URL), optionally below a base folder; symbolic links decide where it really leads.

#include "result.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zahlenhain::shell {

inline constexpr int base_dir_app_data = 14;
inline constexpr int max_symlink_levels = 40;
// Far beyond any real path (the kernel's own limit is 4,096 bytes), checked before any resolution
// so that no call can keep a core busy with a path of megabytes.
inline constexpr std::size_t max_path_bytes = 4096;
inline constexpr std::size_t max_path_segments = 256;
inline constexpr std::string_view app_data_variable = "$APPDATA";

// Globs that may start with "$APPDATA"; deny entries win over allow entries.
struct fs_scope {
    std::vector<std::string> allow;
    std::vector<std::string> deny;
};

// Resolves symbolic links as far as the path exists (at most 40 of them); in the missing tail "."
// vanishes and ".." removes the segment before it. The input must be absolute. Only a missing
// entry ends the resolution: any other failure (a resolved path past the kernel's limit, say)
// refuses, since what the path names could no longer be told. Linear in the path's length.
result<std::filesystem::path> resolve_path(const std::filesystem::path& absolute);

// A plain path, or a "file:" URL with an empty or "localhost" host turned into a path.
result<std::filesystem::path> path_from_argument(std::string_view argument);

struct scoped_path {
    std::filesystem::path joined;   // the path as the page named it, joined to its base
    std::filesystem::path resolved; // what the scope check decided on
    std::string relative;           // what the command hands the kernel, below the app-data folder
};

class path_guard {
public:
    path_guard(fs_scope scope, std::filesystem::path app_data_dir);

    // Refuses with "forbidden path: " + the argument as the page gave it, so that no answer
    // names a place outside the app-data folder.
    result<scoped_path> check(std::string_view argument, std::optional<int> base_dir) const;

    const std::filesystem::path& app_data_dir() const noexcept { return app_data_dir_; }

private:
    bool matches(std::string_view glob, const std::string& path, const std::string& app_data) const;

    fs_scope scope_;
    std::filesystem::path app_data_dir_;
};

} // namespace zahlenhain::shell
