#pragma once
// The content-security policy: directives with one source text each. Served pages get the script
// hashes (and nonces, if a page held a placeholder) appended to script-src and style-src.

#include "embedded_assets.hpp"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zahlenhain::shell {

// Directive name and its sources separated by single spaces. Order carries no meaning.
using csp_policy = std::vector<std::pair<std::string, std::string>>;

struct csp_additions {
    std::span<const csp_hash> hashes;
    std::span<const std::string> script_nonces;
    std::span<const std::string> style_nonces;
};

std::string csp_header(const csp_policy& policy, const csp_additions& additions);

} // namespace zahlenhain::shell
