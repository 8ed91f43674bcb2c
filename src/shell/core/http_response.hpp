#pragma once

#include "text.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zahlenhain::shell {

struct http_response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first value of a header (names compared without regard to case), or "".
    std::string_view header(std::string_view name) const noexcept;
    bool has_header(std::string_view name) const noexcept;
};

} // namespace zahlenhain::shell
