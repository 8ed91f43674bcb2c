#pragma once
// The per-run key that ties bridge calls to the page this host injected it into. It lives only in
// memory and in the page's bridge; it is never logged, stored or echoed in an answer.

#include "result.hpp"

#include <string>

namespace zahlenhain::shell {

inline constexpr std::size_t invoke_key_bytes = 16;

// 16 bytes from the kernel's cryptographic random source, Z85-encoded into 20 characters.
result<std::string> draw_invoke_key();

// Constant-time comparison, so the key cannot be guessed byte by byte from answer timing.
bool invoke_key_matches(const std::string& expected, const std::string& given) noexcept;

} // namespace zahlenhain::shell
