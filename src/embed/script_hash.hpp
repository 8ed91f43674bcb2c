#pragma once

#include <string>
#include <string_view>

namespace zahlenhain::embed {

// "'sha256-" + base64 of the SHA-256 digest + "'": the CSP source that admits exactly this script.
std::string script_hash_source(std::string_view bytes);

// Lower-case hex SHA-256, used to tell whether an input changed since the last run.
std::string sha256_hex(std::string_view bytes);

} // namespace zahlenhain::embed
