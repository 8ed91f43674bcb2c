#pragma once
// Bounds on JSON that the page sends, checked on the text before any parser sees it: a parser
// or printer that recurses per level would overflow the stack on 200,000 nested brackets.

#include <cstddef>
#include <string_view>

namespace zahlenhain::shell {

// Far deeper than any call the front end makes (its arguments nest three levels).
inline constexpr std::size_t max_json_depth = 64;

// The deepest nesting of arrays and objects in the text, counted outside strings, stopping
// early once past `limit`. Linear in the text's length, and no recursion.
std::size_t json_depth(std::string_view text, std::size_t limit = max_json_depth);

} // namespace zahlenhain::shell
