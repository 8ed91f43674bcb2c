#pragma once

#include "result.hpp"

#include <span>

namespace zahlenhain::shell {

// Fills the buffer from the kernel's cryptographic random source.
status fill_random(std::span<unsigned char> buffer);

} // namespace zahlenhain::shell
