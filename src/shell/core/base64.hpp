#pragma once

#include "result.hpp"

#include <string>
#include <string_view>

namespace zahlenhain::shell {

// Standard alphabet with padding (RFC 4648, section 4).
std::string base64_encode(std::string_view bytes);
result<std::string> base64_decode(std::string_view text);

} // namespace zahlenhain::shell
