/*
 * Calls getrandom until the buffer is full or an error other than an interruption ends the loop.
 */
#include "random_bytes.hpp"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace zahlenhain::shell {

status fill_random(std::span<unsigned char> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = getrandom(buffer.data() + filled, buffer.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(error_code::random_failed,
                        std::string("cannot read random bytes: ") + std::strerror(errno));
        }
        // A call may deliver fewer bytes than asked, so the next one continues behind them.
        filled += static_cast<std::size_t>(got);
    }
    return none{};
}

} // namespace zahlenhain::shell
