/*
 * Gives WebKit's automation sessions the view that is already open. Two signals are chained: the
 * context announces a session, and that session's request for a web view is then answered with the
 * pointer carried along as user data.
 */
#include "automation.hpp"

namespace zahlenhain::shell::gtk {

namespace {

WebKitWebView* hand_over_main_view(WebKitAutomationSession*, gpointer view) {
    return WEBKIT_WEB_VIEW(view);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
    g_signal_connect(session, "create-web-view", G_CALLBACK(hand_over_main_view), view);
}

} // namespace

void hand_main_view_to_automation(WebKitWebContext* context, WebKitWebView* view) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    // Connecting takes no reference on the view, so it has to stay alive while sessions can still
    // start.
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
}

} // namespace zahlenhain::shell::gtk
