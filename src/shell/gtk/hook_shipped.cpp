/*
 * Keeps automation off and supplies an empty prepare step that can still be called.
 */
#include "main_view_hook.hpp"

namespace zahlenhain::shell::gtk {

main_view_hook main_view_hook_of_this_build() noexcept {
    return {false, [](WebKitWebContext*, WebKitWebView*) {
            }};
}

} // namespace zahlenhain::shell::gtk
