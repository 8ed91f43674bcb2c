/*
 * Draws the key as random bytes in Z85 text and compares given keys with it.
 */
#include "invoke_key.hpp"

#include "random_bytes.hpp"
#include "z85.hpp"

#include <array>

namespace zahlenhain::shell {

result<std::string> draw_invoke_key() {
    std::array<unsigned char, invoke_key_bytes> bytes{};
    if (auto filled = fill_random(bytes); !filled.ok()) {
        return filled.failure();
    }
    return z85_encode(bytes);
}

bool invoke_key_matches(const std::string& expected, const std::string& given) noexcept {
    // An empty expected key matches nothing, not even another empty string.
    if (expected.size() != given.size() || expected.empty()) {
        return false;
    }
    // Differing bits gather here, so a mismatch does not end the loop early.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    }
    return difference == 0;
}

} // namespace zahlenhain::shell
