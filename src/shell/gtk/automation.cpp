#include "automation.hpp"

#ifndef ZAHLENHAIN_AUTOMATION
#define ZAHLENHAIN_AUTOMATION 0
#endif

namespace zahlenhain::shell::gtk {

bool automation_enabled() noexcept { return ZAHLENHAIN_AUTOMATION != 0; }

#if ZAHLENHAIN_AUTOMATION
namespace {

WebKitWebView* hand_over_main_view(WebKitAutomationSession*, gpointer view) {
    return WEBKIT_WEB_VIEW(view);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
    g_signal_connect(session, "create-web-view", G_CALLBACK(hand_over_main_view), view);
}

} // namespace

void enable_automation(WebKitWebContext* context, WebKitWebView* main_view) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), main_view);
}
#else
void enable_automation(WebKitWebContext*, WebKitWebView*) {}
#endif

} // namespace zahlenhain::shell::gtk
