/*
 * Picks a MIME type from a file's leading bytes and, failing that, from its path. Two constant
 * tables drive it, and both are searched from the top, so the first match wins.
 */
#include "content_type.hpp"

#include <array>
#include <utility>

namespace zahlenhain::shell {

namespace {

// The offset allows for formats whose mark is not at the start: "WEBP" is compared at byte 8,
// behind the RIFF header.
struct signature {
    std::size_t offset;
    std::string_view magic;
    std::string_view type;
};

using namespace std::string_view_literals;

// Binary formats the front end ships or might ship; text formats carry no reliable signature.
constexpr std::array signatures{
    signature{0, "wOF2"sv, "font/woff2"sv},
    signature{0, "wOFF"sv, "font/woff"sv},
    signature{0, "\x00\x01\x00\x00\x00"sv, "font/ttf"sv},
    signature{0, "OTTO"sv, "font/otf"sv},
    signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"sv},
    signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"sv},
    signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"sv},
    signature{0, "GIF8"sv, "image/gif"sv},
    signature{8, "WEBP"sv, "image/webp"sv},
    signature{0, "\x00\x00\x01\x00"sv, "image/x-icon"sv},
    signature{0, "%PDF-"sv, "application/pdf"sv},
    signature{0, "PK\x03\x04"sv, "application/zip"sv},
    signature{0, "\x1f\x8b"sv, "application/gzip"sv},
};

// Names are compared exactly, without the dot and in lower case, so "JS" would not match. The
// array's size is part of its type and must grow with a new entry.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> extensions{{
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"html", "text/html"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"csv", "text/csv"},
    {"ico", "image/vnd.microsoft.icon"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
    {"bin", "application/octet-stream"},
}};

} // namespace

std::string_view content_type_for(std::string_view path, std::string_view bytes) noexcept {
    if (!path.ends_with(".svg")) {
        for (const auto& sig : signatures) {
            // The length test must come first: substr throws when the offset lies past the end,
            // and in a noexcept function that would end the program.
            if (bytes.size() >= sig.offset + sig.magic.size() &&
                bytes.substr(sig.offset, sig.magic.size()) == sig.magic) {
                return sig.type;
            }
        }
    }
    const auto dot = path.rfind('.');
    // Without a dot the whole path is compared, which matches no entry for a path such as
    // "/vendor/LICENSE".
    const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    for (const auto& [name, type] : extensions) {
        if (extension == name) {
            return type;
        }
    }
    return "text/html";
}

} // namespace zahlenhain::shell
