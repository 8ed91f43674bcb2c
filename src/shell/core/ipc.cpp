#include "ipc.hpp"

#include "text.hpp"

namespace zahlenhain::shell {

std::optional<std::string> find_header(const header_list& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (equals_ignoring_case(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::string origin_of(std::string_view url) {
    const auto separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0) {
        return {};
    }
    const auto end = url.find_first_of("/?#", separator + 3);
    return std::string(url.substr(0, end));
}

std::optional<std::string> invoke_call::header(std::string_view name) const {
    return find_header(headers, name);
}

} // namespace zahlenhain::shell
