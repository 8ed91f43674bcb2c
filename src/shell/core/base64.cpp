/*
 * Converts between raw bytes and padded base64 text. Both directions work through a 24-bit group
 * that holds three bytes or four 6-bit digits. Encoding cannot be refused, while decoding returns
 * decode_failed for malformed text; empty input gives empty output both ways.
 */
#include "base64.hpp"

#include <array>
#include <cstdint>

namespace zahlenhain::shell {

namespace {
constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Filled at compile time as the inverse of the alphabet. -1 marks every other byte, including '=',
// which is therefore refused wherever the padding test does not accept it first.
constexpr std::array<int, 256> decode_table = [] {
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    return table;
}();
} // namespace

std::string base64_encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast to unsigned char matters where char is signed: a byte above 0x7F would
        // otherwise set the high bits of the group.
        std::uint32_t group = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
        if (left > 1) {
            group |= std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
        }
        if (left > 2) {
            group |= static_cast<unsigned char>(bytes[i + 2]);
        }
        // The single byte 0x41 makes the group 0x410000, whose first two digits are both 16, so
        // the output is "QQ==".
        out.push_back(alphabet[(group >> 18) & 63]);
        out.push_back(alphabet[(group >> 12) & 63]);
        out.push_back(left > 1 ? alphabet[(group >> 6) & 63] : '=');
        out.push_back(left > 2 ? alphabet[group & 63] : '=');
    }
    return out;
}

result<std::string> base64_decode(std::string_view text) {
    const auto invalid = fail(error_code::decode_failed, "cannot decode base64: invalid text");
    if (text.size() % 4 != 0) {
        return invalid;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only in the last group, as its fourth character or as its third and
            // fourth together. The shift keeps the real digits in their places.
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int value = decode_table[static_cast<unsigned char>(c)];
            if (value < 0 || padding > 0) {
                return invalid;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        out.push_back(static_cast<char>((group >> 16) & 0xFF));
        if (padding < 2) {
            out.push_back(static_cast<char>((group >> 8) & 0xFF));
        }
        if (padding < 1) {
            out.push_back(static_cast<char>(group & 0xFF));
        }
    }
    return out;
}

} // namespace zahlenhain::shell
