#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zahlenhain::embed {

// The text of every script element without a src attribute, exactly as it stands between the
// opening and the closing tag. Comments are skipped; tag and attribute names ignore case.
std::vector<std::string> inline_scripts(std::string_view html);

} // namespace zahlenhain::embed
