#include "http_response.hpp"

#include <algorithm>

namespace zahlenhain::shell {

std::string_view http_response::header(std::string_view name) const noexcept {
    for (const auto& [key, value] : headers) {
        if (equals_ignoring_case(key, name)) {
            return value;
        }
    }
    return {};
}

bool http_response::has_header(std::string_view name) const noexcept {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return equals_ignoring_case(h.first, name); });
}

} // namespace zahlenhain::shell
