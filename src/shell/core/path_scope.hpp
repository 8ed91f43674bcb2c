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
inline constexpr std::string_view app_data_variable = "$APPDATA";

// Globs that may start with "$APPDATA"; deny entries win over allow entries.
struct fs_scope {
    std::vector<std::string> allow;
    std::vector<std::string> deny;
};

// Resolves symbolic links as far as the path exists (at most 40 of them); in the missing tail "."
// vanishes and ".." removes the segment before it. The input must be absolute.
result<std::filesystem::path> resolve_path(const std::filesystem::path& absolute);

// A plain path, or a "file:" URL with an empty or "localhost" host turned into a path.
result<std::filesystem::path> path_from_argument(std::string_view argument);

struct scoped_path {
    std::filesystem::path joined;   // what the command works on
    std::filesystem::path resolved; // what the scope check decided on
};

class path_guard {
public:
    path_guard(fs_scope scope, std::filesystem::path app_data_dir);

    // Refuses with "forbidden path: " + the argument as the page gave it, so that no answer
    // names a place outside the app-data folder.
    result<scoped_path> check(std::string_view argument, std::optional<int> base_dir) const;

private:
    bool matches(std::string_view glob, const std::string& path, const std::string& app_data) const;

    fs_scope scope_;
    std::filesystem::path app_data_dir_;
};

} // namespace zahlenhain::shell
