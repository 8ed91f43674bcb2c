#pragma once

#include "compat.hpp"

namespace zahlenhain::shell::gtk {

// Lets WebKitWebDriver drive the view: every automation session gets the already open main view
// instead of a new one. Only the test variants of the host call this.
void hand_main_view_to_automation(WebKitWebContext* context, WebKitWebView* view);

} // namespace zahlenhain::shell::gtk
