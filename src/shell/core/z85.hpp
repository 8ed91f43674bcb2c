#pragma once
// Z85 (ZeroMQ RFC 32): four bytes read big-endian become five printable characters.

#include "result.hpp"

#include <span>
#include <string>

namespace zahlenhain::shell {

result<std::string> z85_encode(std::span<const unsigned char> bytes);

} // namespace zahlenhain::shell
