#pragma once
// Test builds let WebKitWebDriver drive the main view; the shipped build has no automation. The
// switch is a build option because the host reads no command line or environment.

#include "compat.hpp"

namespace zahlenhain::shell::gtk {

bool automation_enabled() noexcept;

// Allows automation on the context and hands the main view to every session that asks for one.
void enable_automation(WebKitWebContext* context, WebKitWebView* main_view);

} // namespace zahlenhain::shell::gtk
