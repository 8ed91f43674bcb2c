/*
 * Decodes and encodes percent escapes and judges whether bytes form valid UTF-8. Both decoders
 * first turn escapes into raw bytes and only then look at the encoding, since one character may be
 * spread over several escapes. They differ in what follows: one replaces bad bytes, the other
 * fails. utf8_sequence_length is the shared judge, and its 0 tells the caller to replace or
 * refuse.
 */
#include "percent_encoding.hpp"

#include <cstdint>

namespace zahlenhain::shell {

namespace {

int hex_value(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string decode_escapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // "%41" gives 4 * 16 + 1 = 65, an "A". The output is not scanned again, so "%2541"
                // becomes "%41".
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Length of the valid UTF-8 sequence at text[i], or 0 when it is invalid (overlongs, surrogates
// and code points above U+10FFFF included).
std::size_t utf8_sequence_length(std::string_view text, std::size_t i) noexcept {
    const auto byte = [&](std::size_t k) {
        return static_cast<std::uint8_t>(text[k]);
    };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they end in the 0 below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    // Only the second byte can have a narrowed range: after 0xE0 it starts at 0xA0, as E0 A0 80 is
    // U+0800, the first code point that needs three bytes; after 0xED it ends at 0x9F, just below
    // the surrogates.
    for (std::size_t k = 1; k < length; ++k) {
        const std::uint8_t b = byte(i + k);
        const std::uint8_t min = k == 1 ? low : 0x80;
        const std::uint8_t max = k == 1 ? high : 0xBF;
        if (b < min || b > max) {
            return 0;
        }
    }
    return length;
}

} // namespace

bool is_valid_utf8(std::string_view text) noexcept {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string percent_decode_lossy(std::string_view text) {
    const std::string raw = decode_escapes(text);
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t length = utf8_sequence_length(raw, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Moving on by a single byte keeps a valid character that follows a bad byte; a
            // cut-off E2 82 gives two replacement characters.
            ++i;
        } else {
            out.append(raw, i, length);
            i += length;
        }
    }
    return out;
}

result<std::string> percent_decode_utf8(std::string_view text) {
    std::string raw = decode_escapes(text);
    if (!is_valid_utf8(raw)) {
        return fail(error_code::decode_failed, "cannot decode text: not valid utf-8");
    }
    return raw;
}

std::string percent_encode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, so that 0xC3 indexes the digits with 12 and 3 and gives "%C3"; a negative char
        // would shift to a negative index.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                                c == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0x0F]);
        }
    }
    return out;
}

} // namespace zahlenhain::shell
