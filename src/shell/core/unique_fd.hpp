#pragma once
// A move-only file descriptor with an explicit empty state (-1), closed when its owner goes.

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace zahlenhain::shell {

class unique_fd {
public:
    unique_fd() noexcept = default;
    explicit unique_fd(int fd) noexcept : fd_(fd) {}
    unique_fd(const unique_fd&) = delete;
    unique_fd& operator=(const unique_fd&) = delete;
    unique_fd(unique_fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    unique_fd& operator=(unique_fd&& other) noexcept {
        if (this != &other) {
            reset(std::exchange(other.fd_, -1));
        }
        return *this;
    }
    ~unique_fd() { reset(); }

    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // 0, or the error number of the close; a delayed write-back error may show only here. An
    // interrupted close has still released the descriptor on Linux, so it is not retried.
    int close() noexcept {
        if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) {
            return errno;
        }
        return 0;
    }

private:
    int fd_ = -1;
};

} // namespace zahlenhain::shell
