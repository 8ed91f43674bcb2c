/*
 * Walks the text once, keeping only the bracket depth and the string state; it measures nesting
 * and does not check that the JSON is valid.
 */
#include "json_limits.hpp"

#include <algorithm>

namespace zahlenhain::shell {

std::size_t json_depth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                // The next character is skipped, so the escaped quote in "a\"[" does not end the
                // string.
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // At depth 0 a stray closer is ignored; the unsigned count would wrap around.
            --depth;
        }
    }
    return deepest;
}

} // namespace zahlenhain::shell
