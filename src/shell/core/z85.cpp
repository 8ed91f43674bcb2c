/*
 * Reads every four bytes as one big-endian number and writes it as five base-85 digits. Nothing is
 * padded: an input whose length is no multiple of four is refused, and an empty one gives an empty
 * text.
 */
#include "z85.hpp"

#include <cstdint>
#include <string_view>

namespace zahlenhain::shell {

namespace {
constexpr std::string_view alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
}

result<std::string> z85_encode(std::span<const unsigned char> bytes) {
    if (bytes.size() % 4 != 0) {
        return fail(error_code::invalid_argument, "cannot encode z85: length " +
                                                      std::to_string(bytes.size()) +
                                                      " is not a multiple of 4");
    }
    std::string text;
    text.reserve(bytes.size() / 4 * 5);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // Each byte is widened before the shift; as a promoted int, a byte of 0x80 or more would
        // run into the sign bit.
        std::uint32_t value = (std::uint32_t{bytes[i]} << 24) |
                              (std::uint32_t{bytes[i + 1]} << 16) |
                              (std::uint32_t{bytes[i + 2]} << 8) | std::uint32_t{bytes[i + 3]};
        char group[5];
        // Division yields the lowest digit first, so the group is filled from its end. Five digits
        // suffice because 85^5 is 4437053125, above 2^32.
        for (int k = 4; k >= 0; --k) {
            group[k] = alphabet[value % 85];
            value /= 85;
        }
        text.append(group, 5);
    }
    return text;
}

} // namespace zahlenhain::shell
