#pragma once
// The resolved permission table the host checks every bridge call against: which command keys
// may be called, from which window and from which kind of page, and the file commands' scope.

#include "result.hpp"

#include <span>
#include <string_view>

namespace zahlenhain::shell {

enum class execution_context { local, remote };

struct command_grant {
    execution_context context;
    std::string_view window_pattern;
};

struct allowed_command {
    std::string_view key; // "plugin:fs|mkdir"
    std::span<const command_grant> grants;
};

struct scope_entry {
    std::string_view path; // a glob, possibly starting with "$APPDATA"
};

struct permission_table {
    std::span<const allowed_command> allowed; // sorted by key
    std::span<const scope_entry> fs_allow;
    std::span<const scope_entry> fs_deny;
};

struct caller {
    std::string_view window_label;
    bool local; // the page comes from the host's own custom-scheme origin
};

// "Command X not allowed by ACL" unless a grant matches the caller's window and origin.
status check_permission(const permission_table& table, std::string_view command,
                        const caller& from);

} // namespace zahlenhain::shell
