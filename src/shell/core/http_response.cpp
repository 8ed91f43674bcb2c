/*
 * Looks headers up by a linear scan that ignores case and stops at the first match; both methods
 * rest on it.
 */
#include "http_response.hpp"

#include "text.hpp"

namespace zahlenhain::shell {

const std::string* header_value(const header_list& headers, std::string_view name) noexcept {
    for (const auto& [key, value] : headers) {
        if (equals_ignoring_case(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

// The view points into headers, so changing them can leave it dangling.
std::string_view http_response::header(std::string_view name) const noexcept {
    const std::string* value = header_value(headers, name);
    return value != nullptr ? std::string_view(*value) : std::string_view();
}

bool http_response::has_header(std::string_view name) const noexcept {
    return header_value(headers, name) != nullptr;
}

} // namespace zahlenhain::shell
