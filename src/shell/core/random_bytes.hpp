#pragma once

#include <span>

#include "result.hpp"

namespace zahlenhain::shell {

// Fills the buffer from the kernel's cryptographic random source.
status fill_random(std::span<unsigned char> buffer);

} // namespace zahlenhain::shell
