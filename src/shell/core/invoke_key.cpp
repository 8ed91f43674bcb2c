#include "invoke_key.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <sys/random.h>

#include "z85.hpp"

namespace zahlenhain::shell {

result<std::string> draw_invoke_key() {
    std::array<unsigned char, invoke_key_bytes> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(error_code::random_failed,
                        std::string("cannot draw invoke key: ") + std::strerror(errno));
        }
        filled += static_cast<std::size_t>(got);
    }
    return z85_encode(bytes);
}

bool invoke_key_matches(const std::string& expected, const std::string& given) noexcept {
    if (expected.size() != given.size() || expected.empty()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    }
    return difference == 0;
}

} // namespace zahlenhain::shell
