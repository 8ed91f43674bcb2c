#include "first_paint_probe.hpp"

#include <cstdio>
#include <gtk/gtk.h>

namespace zahlenhain::benchmarks {

namespace {

constexpr const char* paint_time =
    "(() => { const paint = performance.getEntriesByName('first-contentful-paint')[0];"
    " return paint ? performance.timeOrigin + paint.startTime : 0; })()";

gboolean poll(gpointer view);

void on_answer(GObject* view, GAsyncResult* outcome, gpointer) {
    JSCValue* value =
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), outcome, nullptr);
    const double ms = value != nullptr ? jsc_value_to_double(value) : 0;
    if (value != nullptr) {
        g_object_unref(value);
    }
    if (ms > 0) {
        std::printf("first-paint %.1f\n", ms);
        std::fflush(stdout);
        gtk_widget_destroy(gtk_widget_get_toplevel(GTK_WIDGET(view)));
        return;
    }
    g_timeout_add(5, poll, view);
}

gboolean poll(gpointer view) {
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(view), paint_time, -1, nullptr, nullptr,
                                        nullptr, on_answer, nullptr);
    return G_SOURCE_REMOVE;
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_COMMITTED) {
        g_timeout_add(5, poll, view);
    }
}

} // namespace

void report_first_paint_then_close(WebKitWebView* view) {
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

} // namespace zahlenhain::benchmarks
