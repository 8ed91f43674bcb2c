/*
 * Copies header values out and cuts origins from addresses by their text alone.
 */
#include "ipc.hpp"

namespace zahlenhain::shell {

// The copy stays valid after the caller moves the headers on.
std::optional<std::string> find_header(const header_list& headers, std::string_view name) {
    const std::string* value = header_value(headers, name);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

std::string origin_of(std::string_view url) {
    const auto separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0) {
        return {};
    }
    // Searching from the start would stop at the slashes of "://" and return just "http:".
    const auto end = url.find_first_of("/?#", separator + 3);
    return std::string(url.substr(0, end));
}

std::optional<std::string> invoke_call::header(std::string_view name) const {
    return find_header(headers, name);
}

} // namespace zahlenhain::shell
