/*
 * Hashes bytes with OpenSSL's one-shot SHA-256 call and spells the digest either as a quoted CSP
 * source or as hex. Both spellings share one helper, so a failed digest reaches either caller as a
 * std::runtime_error and never as a hash of zeros.
 */
#include "script_hash.hpp"

#include "shell/core/base64.hpp"

#include <array>
#include <openssl/evp.h>
#include <stdexcept>

namespace zahlenhain::embed {

namespace {
std::array<unsigned char, 32> sha256(std::string_view bytes) {
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
            1 ||
        length != digest.size()) {
        throw std::runtime_error("cannot compute sha-256");
    }
    return digest;
}
} // namespace

std::string script_hash_source(std::string_view bytes) {
    const auto digest = sha256(bytes);
    const std::string_view raw(reinterpret_cast<const char*>(digest.data()), digest.size());
    return "'sha256-" + shell::base64_encode(raw) + "'";
}

std::string sha256_hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char b : sha256(bytes)) {
        // The high nibble goes first, so byte 0xA7 becomes "a7".
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

} // namespace zahlenhain::embed
