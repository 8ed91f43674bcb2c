/*
 * Looks a command up in the sorted table and admits it if one of its grants fits the caller's
 * window and kind of page; otherwise it refuses.
 */
#include "permission_table.hpp"

#include "glob.hpp"

#include <algorithm>
#include <string>

namespace zahlenhain::shell {

status check_permission(const permission_table& table, std::string_view command,
                        const caller& from) {
    const auto entry = std::lower_bound(
        table.allowed.begin(), table.allowed.end(), command,
        [](const allowed_command& a, std::string_view key) { return a.key < key; });
    // lower_bound gives the first key not below the command, which may be a different one, so
    // equality is checked too.
    if (entry != table.allowed.end() && entry->key == command) {
        const auto wanted = from.local ? execution_context::local : execution_context::remote;
        for (const auto& grant : entry->grants) {
            if (grant.context == wanted && glob_match(grant.window_pattern, from.window_label)) {
                return none{};
            }
        }
    }
    return fail(error_code::not_allowed, "Command " + std::string(command) + " not allowed by ACL");
}

} // namespace zahlenhain::shell
