#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zahlenhain::shell {

// Header names and values in the order they came; names compare without regard to case.
using header_list = std::vector<std::pair<std::string, std::string>>;

// The first value of the header, or nullptr.
const std::string* header_value(const header_list& headers, std::string_view name) noexcept;

struct http_response {
    int status = 200;
    header_list headers;
    std::string body;

    // The first value of a header, or "".
    std::string_view header(std::string_view name) const noexcept;
    bool has_header(std::string_view name) const noexcept;
};

} // namespace zahlenhain::shell
