/*
 * Resolves relative paths against one cached descriptor of the data folder, leaving it to the
 * kernel to decide whether a path stays inside. root() opens that descriptor on first use, open()
 * resolves beneath it, and entry() and create_folders() build on open() to get a parent descriptor
 * for calls that take a bare name. Failures travel as errno values, with 0 for success.
 * remove_tree() stands apart: it starts from a parent descriptor its caller has already resolved
 * and does not consult the root.
 */
#include "data_folder.hpp"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <vector>

namespace zahlenhain::shell {

namespace {

// The kernel answers EAGAIN when a rename elsewhere raced a ".." step it could not vouch for;
// a few fresh attempts settle it, a steady stream of them is an attack and is refused.
constexpr int max_resolution_attempts = 16;

int openat2_beneath(int dir, const char* path, int flags, mode_t mode) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
    // openat2 answers EINVAL to a mode given without O_CREAT or O_TMPFILE, where plain open would
    // ignore it.
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    for (int attempt = 1;; ++attempt) {
        const long fd = ::syscall(SYS_openat2, dir, path, &how, sizeof how);
        if (fd >= 0) {
            return static_cast<int>(fd);
        }
        if (errno == EINTR || (errno == EAGAIN && attempt < max_resolution_attempts)) {
            continue;
        }
        return -1;
    }
}

// "" and the folder itself are "." to the kernel; trailing slashes say nothing more.
std::string_view trimmed(std::string_view relative) {
    // A lone "/" is kept, so that an absolute path is refused instead of shrinking to "", which
    // means the folder itself; "a//" becomes "a".
    while (relative.size() > 1 && relative.back() == '/') {
        relative.remove_suffix(1);
    }
    return relative;
}

} // namespace

// The number returned is borrowed: root_ keeps ownership and is not replaced once valid, so
// callers may use it after the lock is released but must not close it. A failed open is not
// remembered, and the next call tries again.
sys_result<int> data_folder::root(bool create) const {
    const std::lock_guard lock(mutex_);
    if (!root_.valid()) {
        unique_fd opened(::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!opened.valid() && errno == ENOENT && create) {
            std::error_code failure;
            std::filesystem::create_directories(path_, failure);
            if (failure) {
                return {-1, failure.value()};
            }
            opened.reset(::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        }
        if (!opened.valid()) {
            return {-1, errno};
        }
        root_ = std::move(opened);
    }
    return {root_.get(), 0};
}

// `create` reaches only root(): a missing folder further down still ends in ENOENT.
sys_result<unique_fd> data_folder::open(std::string_view relative, int flags, bool create,
                                        mode_t mode) const {
    const auto folder = root(create);
    if (!folder.ok()) {
        return sys_failure(folder.error);
    }
    std::string path(trimmed(relative));
    if (path.empty()) {
        path = ".";
    }
    unique_fd fd(openat2_beneath(folder.value, path.c_str(), flags, mode));
    if (!fd.valid()) {
        return sys_failure(errno);
    }
    return {std::move(fd), 0};
}

sys_result<folder_entry> data_folder::entry(std::string_view relative, bool create) const {
    const std::string_view path = trimmed(relative);
    const auto slash = path.rfind('/');
    // The parent keeps its slash: "a/b.pdf" splits into "a/" and "b.pdf", and "/a" into "/" and
    // "a", which open() refuses. Without the slash, "/a" would look like "a" in the data folder.
    const std::string_view parent =
        slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
    auto folder = open(parent, O_PATH | O_DIRECTORY, create);
    if (!folder.ok()) {
        return {{}, folder.error};
    }
    return {{std::move(folder.value), std::string(path.substr(parent.size()))}, 0};
}

// Device and inode together identify a folder however its path was spelled. A failed lookup also
// gives false.
bool data_folder::is_root(int fd) const {
    const auto folder = root(false);
    struct stat mine {};
    struct stat theirs {};
    return folder.ok() && ::fstat(folder.value, &mine) == 0 && ::fstat(fd, &theirs) == 0 &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

int data_folder::create_folders(std::string_view relative) const {
    std::vector<std::string_view> segments;
    // Empty segments are dropped: "a//b" yields "a" and "b".
    for (std::size_t start = 0; start <= relative.size();) {
        const auto end = std::min(relative.find('/', start), relative.size());
        if (end > start) {
            segments.push_back(relative.substr(start, end - start));
        }
        start = end + 1;
    }
    // Each folder is made by name inside its parent's descriptor, and the parent is opened anew
    // beneath the data folder, so a link planted on the way is judged by the kernel.
    std::string parent;
    for (const auto segment : segments) {
        // Dots are not created but still join the parent, so "a/../b" makes "a" and then "b"
        // inside "a/../".
        if (segment != "." && segment != "..") {
            auto folder = open(parent, O_PATH | O_DIRECTORY, true);
            if (!folder.ok()) {
                return folder.error;
            }
            if (::mkdirat(folder.value.get(), std::string(segment).c_str(), 0777) != 0 &&
                errno != EEXIST) {
                return errno;
            }
        }
        parent.append(segment).push_back('/');
    }
    // EEXIST above may have meant a file or a link; opening the full path as a directory reports
    // that for the last segment.
    return open(relative, O_PATH | O_DIRECTORY, true).error;
}

int data_folder::remove_tree(int parent, const std::string& name) {
    struct stat info {};
    if (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    if (!S_ISDIR(info.st_mode)) {
        return ::unlinkat(parent, name.c_str(), 0) == 0 ? 0 : errno;
    }
    // O_NOFOLLOW makes the open fail if the folder was swapped for a link since fstatat.
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // On success the stream owns fd and closedir() closes it; only the failure branch closes it by
    // hand.
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        const int number = errno;
        ::close(fd);
        return number;
    }
    // Names are collected first, so that nothing is deleted while the listing is still being read.
    std::vector<std::string> children;
    // readdir returns null both at the end and on error; only errno tells them apart.
    errno = 0;
    while (const dirent* child = ::readdir(listing)) {
        const std::string_view child_name = child->d_name;
        if (child_name != "." && child_name != "..") {
            children.emplace_back(child_name);
        }
    }
    int failure = errno;
    for (const auto& child : children) {
        if (failure != 0) {
            break;
        }
        // Gone meanwhile is as good as removed.
        if (const int number = remove_tree(::dirfd(listing), child); number != ENOENT) {
            failure = number;
        }
    }
    ::closedir(listing);
    if (failure != 0) {
        return failure;
    }
    return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

} // namespace zahlenhain::shell
