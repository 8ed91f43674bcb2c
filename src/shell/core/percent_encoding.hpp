#pragma once

#include "result.hpp"

#include <string>
#include <string_view>

namespace zahlenhain::shell {

// Decodes %XX escapes; a "%" not followed by two hex digits stays as it is. Invalid UTF-8 in the
// result becomes U+FFFD, as a browser would show it.
std::string percent_decode_lossy(std::string_view text);

// Like the above, but refuses a result that is not valid UTF-8.
result<std::string> percent_decode_utf8(std::string_view text);

bool is_valid_utf8(std::string_view text) noexcept;

// Escapes every byte outside A-Z a-z 0-9 - _ . ~ (the slash included).
std::string percent_encode(std::string_view text);

} // namespace zahlenhain::shell
