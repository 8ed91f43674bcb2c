#pragma once

#include "result.hpp"

#include <string>
#include <string_view>

namespace zahlenhain::shell {

// Decodes the whole Brotli stream in one pass into a buffer of exactly `decoded_size` bytes, the
// size the build step stored beside the entry. A stream that ends early, runs past that size or
// has bytes after its end is refused.
result<std::string> brotli_decompress(std::string_view compressed, std::size_t decoded_size);

} // namespace zahlenhain::shell
