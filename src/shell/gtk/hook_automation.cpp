/*
 * Marks the view as automation-controlled and supplies hand_main_view_to_automation as its prepare
 * step.
 */
#include "automation.hpp"
#include "main_view_hook.hpp"

namespace zahlenhain::shell::gtk {

main_view_hook main_view_hook_of_this_build() noexcept {
    return {true, hand_main_view_to_automation};
}

} // namespace zahlenhain::shell::gtk
