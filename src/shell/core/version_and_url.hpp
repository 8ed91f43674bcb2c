#pragma once
// Parsers for the two compiled-in texts the context checks while it is built.

#include "result.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace zahlenhain::shell {

struct semantic_version {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::string pre_release; // after "-", may be empty
    std::string build;       // after "+", may be empty
};

// MAJOR.MINOR.PATCH with optional "-pre" and "+build"; no leading zeros.
result<semantic_version> parse_semantic_version(std::string_view text);

struct http_url {
    std::string scheme; // "http" or "https"
    std::string host;
    std::uint16_t port = 0;
    std::string path; // at least "/"
};

result<http_url> parse_http_url(std::string_view text);

} // namespace zahlenhain::shell
