#pragma once

#include "result.hpp"

#include <string>
#include <string_view>

namespace zahlenhain::shell {

// Streams the whole Brotli stream into a fresh buffer in 4 KiB blocks; the buffer starts at the
// compressed size, since most front-end files shrink by a factor of two to four.
result<std::string> brotli_decompress(std::string_view compressed);

} // namespace zahlenhain::shell
