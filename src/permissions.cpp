/*
 * Holds the host's command permissions as compile-time data and hands them out by reference. A
 * command is keyed "plugin:NAME|COMMAND" and carries its grants, each naming an execution context
 * and a window. The commands, the allowed paths and an empty rest are joined in one table, which a
 * single accessor returns. Nothing is assembled at run time, so a new command needs an entry at
 * its sorted place and a larger array size. The permission tests count commands in total and per
 * plugin, and must change along with the list.
 */
#include "permissions.hpp"

#include <algorithm>
#include <array>

namespace zahlenhain {

namespace {

using shell::allowed_command;
using shell::command_grant;
using shell::execution_context;
using shell::scope_entry;

// Every grant goes to the window "main" and to pages of the host's own origin only.
constexpr std::array<command_grant, 1> granted_once{{{execution_context::local, "main"}}};
// "open" and "write" are named by both granted file sets, so they hold two identical entries.
constexpr std::array<command_grant, 2> granted_twice{
    {{execution_context::local, "main"}, {execution_context::local, "main"}}};

// The shell's default core sets, the file sets for reading and writing the app-data folder at any
// depth, the protected storage of the sign-in tokens, and nothing denied. Sorted by key for the
// lookup.
constexpr std::array<allowed_command, 119> allowed{{
    {"plugin:app|bundle_type", granted_once},
    {"plugin:app|identifier", granted_once},
    {"plugin:app|name", granted_once},
    {"plugin:app|register_listener", granted_once},
    {"plugin:app|remove_listener", granted_once},
    {"plugin:app|shell_version", granted_once},
    {"plugin:app|supports_multiple_windows", granted_once},
    {"plugin:app|version", granted_once},
    {"plugin:event|emit", granted_once},
    {"plugin:event|emit_to", granted_once},
    {"plugin:event|listen", granted_once},
    {"plugin:event|unlisten", granted_once},
    {"plugin:fs|copy_file", granted_once},
    {"plugin:fs|create", granted_once},
    {"plugin:fs|exists", granted_once},
    {"plugin:fs|fstat", granted_once},
    {"plugin:fs|ftruncate", granted_once},
    {"plugin:fs|lstat", granted_once},
    {"plugin:fs|mkdir", granted_once},
    {"plugin:fs|open", granted_twice},
    {"plugin:fs|read", granted_once},
    {"plugin:fs|read_dir", granted_once},
    {"plugin:fs|read_file", granted_once},
    {"plugin:fs|read_text_file", granted_once},
    {"plugin:fs|read_text_file_lines", granted_once},
    {"plugin:fs|read_text_file_lines_next", granted_once},
    {"plugin:fs|remove", granted_once},
    {"plugin:fs|rename", granted_once},
    {"plugin:fs|seek", granted_once},
    {"plugin:fs|stat", granted_once},
    {"plugin:fs|truncate", granted_once},
    {"plugin:fs|unwatch", granted_once},
    {"plugin:fs|watch", granted_once},
    {"plugin:fs|write", granted_twice},
    {"plugin:fs|write_file", granted_once},
    {"plugin:fs|write_text_file", granted_once},
    {"plugin:image|from_bytes", granted_once},
    {"plugin:image|from_path", granted_once},
    {"plugin:image|new", granted_once},
    {"plugin:image|rgba", granted_once},
    {"plugin:image|size", granted_once},
    {"plugin:menu|append", granted_once},
    {"plugin:menu|create_default", granted_once},
    {"plugin:menu|get", granted_once},
    {"plugin:menu|insert", granted_once},
    {"plugin:menu|is_checked", granted_once},
    {"plugin:menu|is_enabled", granted_once},
    {"plugin:menu|items", granted_once},
    {"plugin:menu|new", granted_once},
    {"plugin:menu|popup", granted_once},
    {"plugin:menu|prepend", granted_once},
    {"plugin:menu|remove", granted_once},
    {"plugin:menu|remove_at", granted_once},
    {"plugin:menu|set_accelerator", granted_once},
    {"plugin:menu|set_as_app_menu", granted_once},
    {"plugin:menu|set_as_help_menu_for_nsapp", granted_once},
    {"plugin:menu|set_as_window_menu", granted_once},
    {"plugin:menu|set_as_windows_menu_for_nsapp", granted_once},
    {"plugin:menu|set_checked", granted_once},
    {"plugin:menu|set_enabled", granted_once},
    {"plugin:menu|set_icon", granted_once},
    {"plugin:menu|set_text", granted_once},
    {"plugin:menu|text", granted_once},
    {"plugin:path|basename", granted_once},
    {"plugin:path|dirname", granted_once},
    {"plugin:path|extname", granted_once},
    {"plugin:path|is_absolute", granted_once},
    {"plugin:path|join", granted_once},
    {"plugin:path|normalize", granted_once},
    {"plugin:path|resolve", granted_once},
    {"plugin:path|resolve_directory", granted_once},
    {"plugin:resources|close", granted_once},
    {"plugin:secret|clear", granted_once},
    {"plugin:secret|load", granted_once},
    {"plugin:secret|store", granted_once},
    {"plugin:tray|get_by_id", granted_once},
    {"plugin:tray|new", granted_once},
    {"plugin:tray|remove_by_id", granted_once},
    {"plugin:tray|set_icon", granted_once},
    {"plugin:tray|set_icon_as_template", granted_once},
    {"plugin:tray|set_icon_with_as_template", granted_once},
    {"plugin:tray|set_menu", granted_once},
    {"plugin:tray|set_show_menu_on_left_click", granted_once},
    {"plugin:tray|set_temp_dir_path", granted_once},
    {"plugin:tray|set_title", granted_once},
    {"plugin:tray|set_tooltip", granted_once},
    {"plugin:tray|set_visible", granted_once},
    {"plugin:webview|get_all_webviews", granted_once},
    {"plugin:webview|internal_toggle_devtools", granted_once},
    {"plugin:webview|webview_position", granted_once},
    {"plugin:webview|webview_size", granted_once},
    {"plugin:window|activity_name", granted_once},
    {"plugin:window|available_monitors", granted_once},
    {"plugin:window|current_monitor", granted_once},
    {"plugin:window|cursor_position", granted_once},
    {"plugin:window|get_all_windows", granted_once},
    {"plugin:window|inner_position", granted_once},
    {"plugin:window|inner_size", granted_once},
    {"plugin:window|internal_toggle_maximize", granted_once},
    {"plugin:window|is_always_on_top", granted_once},
    {"plugin:window|is_closable", granted_once},
    {"plugin:window|is_decorated", granted_once},
    {"plugin:window|is_enabled", granted_once},
    {"plugin:window|is_focused", granted_once},
    {"plugin:window|is_fullscreen", granted_once},
    {"plugin:window|is_maximizable", granted_once},
    {"plugin:window|is_maximized", granted_once},
    {"plugin:window|is_minimizable", granted_once},
    {"plugin:window|is_minimized", granted_once},
    {"plugin:window|is_resizable", granted_once},
    {"plugin:window|is_visible", granted_once},
    {"plugin:window|monitor_from_point", granted_once},
    {"plugin:window|outer_position", granted_once},
    {"plugin:window|outer_size", granted_once},
    {"plugin:window|primary_monitor", granted_once},
    {"plugin:window|scale_factor", granted_once},
    {"plugin:window|scene_identifier", granted_once},
    {"plugin:window|theme", granted_once},
    {"plugin:window|title", granted_once},
}};
// Stops the build when an entry is out of order, since a lookup that relies on sorting could miss
// a command that is listed. The comparison goes by character code: "_" (0x5F) comes before "s"
// (0x73), so "set_as_window_menu" precedes "set_as_windows_menu_for_nsapp". Removing an entry
// without lowering the array size also fails, because the unfilled last element has an empty key,
// which sorts before its neighbour. Two equal keys side by side still count as sorted, so
// duplicates are not caught here.
static_assert(std::is_sorted(allowed.begin(), allowed.end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; }));

// Each of the two granted file sets contributes the folder itself and everything below it.
constexpr std::array<scope_entry, 4> fs_allow{
    {{"$APPDATA"}, {"$APPDATA/**"}, {"$APPDATA"}, {"$APPDATA/**"}}};

// The initialiser goes by position, so its order has to follow the members of
// shell::permission_table: commands first, then the allowed paths, then an empty list. The allowed
// paths hold four entries but two distinct values, the folder and everything below it; the tests
// expect all four, so dropping the repeated pair breaks them. The arrays named here live at
// namespace scope and last as long as the process.
constexpr shell::permission_table table{allowed, fs_allow, {}};

} // namespace

// Returns the same constant object on each call, so callers may keep the reference or a pointer to
// it for the life of the process. The table is constexpr and therefore initialised before any code
// runs, which makes this usable during static initialisation too, and concurrent readers need no
// lock.
const shell::permission_table& permission_table() noexcept {
    return table;
}

} // namespace zahlenhain
