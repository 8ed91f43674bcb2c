/*
 * Pins the permission table from two sides. The first test inspects the data itself: the number of
 * commands in total and per plugin, the grants of each command and the path scopes. The second
 * sends sample calls through shell::check_permission and compares the verdicts, so it also covers
 * the matching of command, window and origin.
 */
#include "permissions.hpp"

#include <gtest/gtest.h>
#include <map>

namespace zahlenhain {
namespace {

TEST(PermissionTable, AllowsTheDefaultCoreSetsAndTheAppDataFileSets) {
    const auto& table = permission_table();
    EXPECT_EQ(table.allowed.size(), 119u);
    std::map<std::string, int> per_plugin;
    for (const auto& command : table.allowed) {
        const auto key = std::string(command.key);
        // Cuts out the plugin name between the 7 characters of "plugin:" and the bar: in
        // "plugin:fs|open" the bar is at index 9, so two characters from index 7 give "fs".
        per_plugin[key.substr(7, key.find('|') - 7)]++;
        const std::size_t expected_grants =
            key == "plugin:fs|open" || key == "plugin:fs|write" ? 2 : 1;
        EXPECT_EQ(command.grants.size(), expected_grants) << key;
        for (const auto& grant : command.grants) {
            EXPECT_EQ(grant.context, shell::execution_context::local) << key;
            EXPECT_EQ(grant.window_pattern, "main") << key;
        }
    }
    // These counts add up to the 119 checked above, so a command moved from one plugin to another
    // shows here even though the total stays the same.
    const std::map<std::string, int> expected{
        {"app", 8},       {"event", 4},  {"fs", 24},   {"image", 5},   {"menu", 22},  {"path", 8},
        {"resources", 1}, {"secret", 3}, {"tray", 12}, {"webview", 4}, {"window", 28}};
    EXPECT_EQ(per_plugin, expected);
    EXPECT_TRUE(table.fs_deny.empty());
    ASSERT_EQ(table.fs_allow.size(), 4u);
    EXPECT_EQ(table.fs_allow[0].path, "$APPDATA");
    EXPECT_EQ(table.fs_allow[1].path, "$APPDATA/**");
}

// One call and its verdict, where outcome is either "ok" or the complete refusal message.
struct permission_case {
    std::string command;
    std::string window;
    bool local;
    std::string outcome;
};

TEST(PermissionTable, RefusesWhatItDoesNotGrant) {
    // Refusals arise from an unlisted command, a page that is not local, or another window; "Main"
    // shows that the window name is matched with regard to case.
    const std::vector<permission_case> cases{
        {"plugin:fs|write_file", "main", true, "ok"},
        {"plugin:fs|watch", "main", true, "ok"},
        {"plugin:fs|size", "main", true, "Command plugin:fs|size not allowed by ACL"},
        {"plugin:fs|read_file", "main", false, "Command plugin:fs|read_file not allowed by ACL"},
        {"plugin:fs|read_file", "Main", true, "Command plugin:fs|read_file not allowed by ACL"},
        {"plugin:shell|open", "main", true, "Command plugin:shell|open not allowed by ACL"},
        {"plugin:secret|load", "main", true, "ok"},
        {"plugin:secret|store", "settings", true, "Command plugin:secret|store not allowed by ACL"},
        {"plugin:secret|load", "main", false, "Command plugin:secret|load not allowed by ACL"},
        {"plugin:secret|list", "main", true, "Command plugin:secret|list not allowed by ACL"},
    };
    for (const auto& c : cases) {
        const auto checked =
            shell::check_permission(permission_table(), c.command, {c.window, c.local});
        EXPECT_EQ(checked.ok() ? "ok" : checked.failure().message, c.outcome) << c.command;
        if (!checked.ok()) {
            EXPECT_EQ(checked.failure().code, shell::error_code::not_allowed);
        }
    }
}

} // namespace
} // namespace zahlenhain
