#pragma once
// The app-data folder as the kernel sees it: opened once as a directory descriptor, and every
// file command acts relative to it through openat2 with RESOLVE_BENEATH, so that no symbolic
// link, race or overlong path can lead out of it. The path check in path_scope gives the
// messages and applies the scope's patterns; this is the wall.

#include "unique_fd.hpp"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zahlenhain::shell {

// A value or the error number of the system call that stopped it.
template <class T> struct sys_result {
    T value{};
    int error = 0;

    bool ok() const noexcept { return error == 0; }
};

inline sys_result<unique_fd> sys_failure(int number) {
    return {unique_fd(), number};
}

// An entry named by a relative path: the folder that holds it, opened beneath the data folder,
// and its last segment as given (possibly "", "." or ".." when the path names a folder itself).
struct folder_entry {
    unique_fd parent;
    std::string name;

    // A name that can be created, replaced or removed in `parent`.
    bool plain() const noexcept { return !name.empty() && name != "." && name != ".."; }
};

class data_folder {
public:
    explicit data_folder(std::filesystem::path path) : path_(std::move(path)) {}

    // Opens `relative` beneath the folder; ".." may step around inside but never above it (the
    // kernel answers EXDEV), and absolute or /proc-style links are refused the same way. With
    // `create`, a missing data folder is made first (the user's own place, found by name).
    sys_result<unique_fd> open(std::string_view relative, int flags, bool create = false,
                               mode_t mode = 0) const;

    // The folder holding the entry `relative` names, opened as a directory beneath this one.
    sys_result<folder_entry> entry(std::string_view relative, bool create = false) const;

    // True when the descriptor refers to the data folder itself.
    bool is_root(int fd) const;

    // Creates `relative` and any missing folders on the way, each one beneath the folder.
    int create_folders(std::string_view relative) const;

    // Removes the entry and, for a folder, everything in it; links are removed, not followed.
    static int remove_tree(int parent, const std::string& name);

private:
    sys_result<int> root(bool create) const;

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    mutable unique_fd root_;
};

} // namespace zahlenhain::shell
