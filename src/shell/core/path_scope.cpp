/*
 * Turns a path argument from the page into a location the file commands may use, or refuses it.
 * path_guard::check limits the argument's size, converts a URL, joins the path to its base and
 * lets resolve_path follow links segment by segment. Deny globs are then tested against both the
 * spelled and the resolved path, allow globs against the resolved one alone. Only after that is
 * the part below the app-data folder cut out for the caller.
 */
#include "path_scope.hpp"

#include "glob.hpp"
#include "os_error.hpp"
#include "percent_encoding.hpp"
#include "text.hpp"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <sys/stat.h>
#include <unistd.h>

namespace zahlenhain::shell {

namespace fs = std::filesystem;

namespace {

// Puts a path's non-empty segments, in order, before what is still pending, so that a link's
// target is walked before the rest of the path. "a//b/" yields "a" and "b"; an empty path adds
// nothing.
void push_segments_front(std::deque<std::string>& pending, const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end > start) {
            parts.emplace_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    pending.insert(pending.begin(), parts.begin(), parts.end());
}

std::optional<std::string> read_link(const fs::path& link) {
    std::string target(256, '\0');
    while (true) {
        const ssize_t got = ::readlink(link.c_str(), target.data(), target.size());
        if (got < 0) {
            return std::nullopt;
        }
        // readlink neither ends its result with a zero byte nor reports a cut-off target, so a
        // result that fills the buffer may be incomplete and is read again at twice the size.
        if (static_cast<std::size_t>(got) < target.size()) {
            target.resize(static_cast<std::size_t>(got));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The URL's scheme if the text starts with one of at least two letters ("C:" is a drive).
std::optional<std::string_view> url_scheme(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) {
            return std::nullopt;
        }
    }
    return text.substr(0, colon);
}

error unresolvable(int number) {
    return fail(error_code::io_error, "failed to resolve path with error: " + os_error(number));
}

// The part of `path` below `folder`, or nothing when the path does not lie in it.
std::optional<std::string> below(std::string_view path, std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    // Comparing the text alone would place "/x/app2" in "/x/app"; the path must end there or go on
    // with a slash. A path equal to the folder gives an empty string, which callers must tell
    // apart from nothing.
    if (path.substr(0, folder.size()) != folder ||
        (path.size() > folder.size() && path[folder.size()] != '/')) {
        return std::nullopt;
    }
    path.remove_prefix(folder.size());
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    return std::string(path);
}

std::size_t segment_count(std::string_view path) {
    std::size_t count = 0;
    for (std::size_t start = 0; start < path.size();) {
        const auto end = std::min(path.find('/', start), path.size());
        count += end > start ? 1 : 0;
        start = end + 1;
    }
    return count;
}

} // namespace

result<fs::path> resolve_path(const fs::path& absolute) {
    std::deque<std::string> pending;
    push_segments_front(pending, absolute.string());
    // Grown and cut in place: copying the path once per segment made long paths quadratic.
    std::string resolved; // "" stands for "/"
    bool missing = false;
    int links = 0;
    while (!pending.empty()) {
        const std::string segment = std::move(pending.front());
        pending.pop_front();
        if (segment == ".") {
            continue;
        }
        if (segment == "..") {
            // At the root resolved is empty, rfind gives npos and the minimum keeps size 0, so
            // ".." cannot climb above "/". In "/a/b" the last slash is at 2, which leaves "/a".
            resolved.resize(std::min(resolved.rfind('/'), resolved.size()));
            // Back above the missing part: what follows may exist again, links included.
            missing = false;
            continue;
        }
        const std::size_t parent = resolved.size();
        resolved.append("/").append(segment);
        // Nothing below a missing entry can exist, so lstat is skipped until a ".." clears the
        // flag.
        if (missing) {
            continue;
        }
        struct stat info {};
        // lstat, unlike stat, reports the link itself, so its target can be fed back through this
        // loop segment by segment.
        if (::lstat(resolved.c_str(), &info) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) {
                return unresolvable(errno);
            }
            missing = true;
            continue;
        }
        if (!S_ISLNK(info.st_mode)) {
            continue;
        }
        // The fortieth link passes and the forty-first fails; this bound is also what ends a loop
        // of links.
        if (++links > max_symlink_levels) {
            return fail(error_code::io_error, "too many levels of symbolic links");
        }
        const auto target = read_link(resolved);
        if (!target) {
            return unresolvable(errno);
        }
        // An absolute target starts again at the root, a relative one at the folder holding the
        // link: for "/a/l" pointing to "b", parent is 2, so resolved drops back to "/a" before "b"
        // is walked.
        resolved.resize(!target->empty() && target->front() == '/' ? 0 : parent);
        push_segments_front(pending, *target);
    }
    return fs::path(resolved.empty() ? "/" : resolved);
}

result<fs::path> path_from_argument(std::string_view argument) {
    const auto scheme = url_scheme(argument);
    if (!scheme) {
        return fs::path(std::string(argument));
    }
    const auto not_a_path = fail(error_code::invalid_argument, "URL is not a valid path");
    if (!equals_ignoring_case(*scheme, "file")) {
        return not_a_path;
    }
    std::string_view rest = argument.substr(5);
    // The cut comes before decoding, so an escaped "%3F" or "%23" stays part of the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") {
            return not_a_path;
        }
        rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    }
    if (rest.empty() || rest.front() != '/') {
        return not_a_path;
    }
    auto decoded = percent_decode_utf8(rest);
    if (!decoded.ok() || decoded.value().find('\0') != std::string::npos) {
        return not_a_path;
    }
    return fs::path(decoded.value());
}

path_guard::path_guard(fs_scope scope, fs::path app_data_dir)
    : scope_(std::move(scope)), app_data_dir_(std::move(app_data_dir)) {}

// "$APPDATA" stands for the real folder, matched with its exact spelling: on a case-sensitive file
// system a differently spelt prefix is another folder, outside the app's own. The rest of the
// glob ignores letter case.
bool path_guard::matches(std::string_view glob, const std::string& path,
                         const std::string& app_data) const {
    const glob_options options{.case_sensitive = false};
    if (glob.substr(0, app_data_variable.size()) != app_data_variable) {
        return glob_match(glob, path, options);
    }
    if (path.compare(0, app_data.size(), app_data) != 0 ||
        (path.size() > app_data.size() && path[app_data.size()] != '/')) {
        return false;
    }
    return glob_match(glob.substr(app_data_variable.size()), path.substr(app_data.size()), options);
}

result<scoped_path> path_guard::check(std::string_view argument,
                                      std::optional<int> base_dir) const {
    if (argument.size() > max_path_bytes) {
        return fail(error_code::invalid_argument,
                    "path too long: " + std::to_string(argument.size()) + " bytes, at most " +
                        std::to_string(max_path_bytes));
    }
    if (const auto segments = segment_count(argument); segments > max_path_segments) {
        return fail(error_code::invalid_argument,
                    "path has too many segments: " + std::to_string(segments) + ", at most " +
                        std::to_string(max_path_segments));
    }
    auto path = path_from_argument(argument);
    if (!path.ok()) {
        return path.failure();
    }
    const auto forbidden =
        fail(error_code::forbidden_path, "forbidden path: " + std::string(argument));
    // The system calls stop at a zero byte, so lstat would look at a shorter name than the one the
    // globs compare.
    if (path.value().string().find('\0') != std::string::npos) {
        return forbidden;
    }
    fs::path joined;
    if (base_dir) {
        if (*base_dir != base_dir_app_data) {
            return fail(error_code::invalid_argument,
                        "unsupported base directory: " + std::to_string(*base_dir));
        }
        // The / operator drops its left side when the right side is absolute, so an absolute
        // argument ignores the base and is judged by where it leads.
        joined = app_data_dir_ / path.value();
    } else {
        joined = path.value();
    }
    const fs::path absolute = joined.is_absolute() ? joined : fs::current_path() / joined;
    auto resolved = resolve_path(absolute);
    if (!resolved.ok()) {
        return resolved.failure();
    }
    // The globs are compared with real paths, so the folder must be resolved too; otherwise a link
    // on the way to it would make paths inside look foreign.
    auto app_data = resolve_path(app_data_dir_);
    if (!app_data.ok()) {
        return app_data.failure();
    }
    const std::string folder = app_data.value().string();
    const std::string given = absolute.lexically_normal().string();
    const std::string real = resolved.value().string();
    for (const auto& deny : scope_.deny) {
        // A deny entry also covers the spelled path, so a link with a denied name is refused even
        // if its target lies elsewhere.
        if (matches(deny, given, folder) || matches(deny, real, folder)) {
            return forbidden;
        }
    }
    if (std::none_of(scope_.allow.begin(), scope_.allow.end(),
                     [&](const auto& allow) { return matches(allow, real, folder); })) {
        return forbidden;
    }
    // The kernel resolves the rest beneath the folder's descriptor, ".." and links included. An
    // absolute path that reaches the folder only through a link elsewhere has no such rest.
    const std::string named = absolute.string();
    // The path as named is tried first, against the folder as configured and then as resolved, so
    // that its ".." and links reach the kernel unchanged; the normalised spelling serves only when
    // both fail.
    auto relative = below(named, app_data_dir_.string());
    for (const auto& [path_text, folder_text] :
         {std::pair{named, folder}, std::pair{given, app_data_dir_.lexically_normal().string()},
          std::pair{given, folder}}) {
        if (!relative) {
            relative = below(path_text, folder_text);
        }
    }
    if (!relative) {
        return forbidden;
    }
    return scoped_path{std::move(joined), std::move(resolved).value(), std::move(*relative)};
}

} // namespace zahlenhain::shell
