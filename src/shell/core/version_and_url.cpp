/*
 * Splits a version or an http address into its fields by cutting parts off a string_view and
 * checking each part as it is cut. Both parsers prepare their failure first, quoting the whole
 * input, and return it at the first broken rule, so a caller never sees a half-filled value.
 * Numbers in both go through parse_number.
 */
#include "version_and_url.hpp"

#include <charconv>

namespace zahlenhain::shell {

namespace {

// Accepts "0" and "12" but not "", "01", "+1" or "12x". from_chars stops at the first foreign
// character, so the end is compared too; a number beyond 64 bits comes back as an error.
bool parse_number(std::string_view text, std::uint64_t& value) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

bool valid_identifiers(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes text.size() so that a trailing dot is caught: for "beta." the second
    // round starts at 5, finds an empty identifier and refuses it.
    while (start <= text.size()) {
        auto end = text.find('.', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end == start) {
            return false;
        }
        for (std::size_t i = start; i < end; ++i) {
            const char c = text[i];
            const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                            (c >= 'A' && c <= 'Z') || c == '-';
            if (!ok) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

} // namespace

result<semantic_version> parse_semantic_version(std::string_view text) {
    const auto invalid = fail(error_code::invalid_argument,
                              "invalid semantic version: \"" + std::string(text) + "\"");
    semantic_version version;
    std::string_view core = text;
    // The build part is cut off first because it may itself contain a dash: in "1.0.0+a-b" the
    // dash belongs to the build and starts no pre-release.
    if (const auto plus = core.find('+'); plus != std::string_view::npos) {
        version.build = std::string(core.substr(plus + 1));
        if (!valid_identifiers(version.build)) {
            return invalid;
        }
        core = core.substr(0, plus);
    }
    // The first dash separates, so later ones stay in the pre-release: "1.0.0-a-b" gives "a-b".
    if (const auto dash = core.find('-'); dash != std::string_view::npos) {
        version.pre_release = std::string(core.substr(dash + 1));
        if (!valid_identifiers(version.pre_release)) {
            return invalid;
        }
        core = core.substr(0, dash);
    }
    const auto first = core.find('.');
    const auto second = first == std::string_view::npos ? first : core.find('.', first + 1);
    if (second == std::string_view::npos || !parse_number(core.substr(0, first), version.major) ||
        !parse_number(core.substr(first + 1, second - first - 1), version.minor) ||
        !parse_number(core.substr(second + 1), version.patch)) {
        return invalid;
    }
    return version;
}

result<http_url> parse_http_url(std::string_view text) {
    const auto invalid =
        fail(error_code::invalid_argument, "invalid url: \"" + std::string(text) + "\"");
    http_url url;
    const auto separator = text.find("://");
    if (separator == std::string_view::npos) {
        return invalid;
    }
    url.scheme = std::string(text.substr(0, separator));
    if (url.scheme != "http" && url.scheme != "https") {
        return invalid;
    }
    std::string_view rest = text.substr(separator + 3);
    const auto slash = rest.find('/');
    // Without a slash the count is npos, and substr then takes the whole rest as the authority.
    std::string_view authority = rest.substr(0, slash);
    url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    url.port = url.scheme == "http" ? 80 : 443;
    if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        std::uint64_t port = 0;
        // The range is checked on the 64-bit value, before the cast below narrows it; 65616 would
        // otherwise turn into port 80.
        if (!parse_number(authority.substr(colon + 1), port) || port == 0 || port > 65535) {
            return invalid;
        }
        url.port = static_cast<std::uint16_t>(port);
        authority = authority.substr(0, colon);
    }
    if (authority.empty() || authority.find_first_of(" @[]") != std::string_view::npos) {
        return invalid;
    }
    url.host = std::string(authority);
    return url;
}

} // namespace zahlenhain::shell
