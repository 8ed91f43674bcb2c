/*
 * Prints timing lines for a web view by listening to its load and resource signals and by asking
 * the page itself for its paint time. Once a load is committed, poll runs a script in the page and
 * on_answer reads the result, setting a new 5 ms timer until a paint entry exists. The first
 * answer with a paint is printed and then destroys the window, which ends the cycle.
 */
#include "first_paint_probe.hpp"

#include <cstdio>
#include <gtk/gtk.h>

namespace zahlenhain::benchmarks {

namespace {

constexpr const char* paint_time =
    "(() => { const paint = performance.getEntriesByName('first-contentful-paint')[0];"
    " return paint ? [performance.timeOrigin, performance.timeOrigin + paint.startTime] : 0;"
    " })()";

// GLib counts microseconds since the epoch; dividing by 1000 gives the unit the page's own times
// use.
double now_ms() {
    return static_cast<double>(g_get_real_time()) / 1000.0;
}

gboolean poll(gpointer view);

void on_answer(GObject* view, GAsyncResult* outcome, gpointer) {
    JSCValue* value =
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), outcome, nullptr);
    const bool painted = value != nullptr && jsc_value_is_array(value);
    if (painted) {
        JSCValue* origin = jsc_value_object_get_property_at_index(value, 0);
        JSCValue* paint = jsc_value_object_get_property_at_index(value, 1);
        std::printf("navigation %.1f\nfirst-paint %.1f\n", jsc_value_to_double(origin),
                    jsc_value_to_double(paint));
        // Flushed before the window closes, so a reader at the other end of a pipe gets the lines
        // at once.
        std::fflush(stdout);
        g_object_unref(origin);
        g_object_unref(paint);
    }
    if (value != nullptr) {
        g_object_unref(value);
    }
    if (painted) {
        gtk_widget_destroy(gtk_widget_get_toplevel(GTK_WIDGET(view)));
        return;
    }
    g_timeout_add(5, poll, view);
}

gboolean poll(gpointer view) {
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(view), paint_time, -1, nullptr, nullptr,
                                        nullptr, on_answer, nullptr);
    // Ends this timer after one shot; on_answer starts the next, so a chain has one script pending
    // at a time.
    return G_SOURCE_REMOVE;
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_COMMITTED) {
        g_timeout_add(5, poll, view);
    }
}

void on_resource_finished(WebKitWebResource* resource, gpointer started) {
    std::printf("resource %.1f %.1f %s\n", *static_cast<double*>(started), now_ms(),
                webkit_web_resource_get_uri(resource));
}

void on_resource_started(WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*, gpointer) {
    // The start time lives on the heap until the signal connection is dropped, when the closure's
    // destroy function frees it.
    g_signal_connect_data(
        resource, "finished", G_CALLBACK(on_resource_finished), new double(now_ms()),
        [](gpointer started, GClosure*) { delete static_cast<double*>(started); }, GConnectFlags{});
}

} // namespace

// Call before starting the load, or the first signals pass before the handlers are connected.
void report_first_paint_then_close(WebKitWebView* view) {
    std::printf("view %.1f\n", now_ms());
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    g_signal_connect(view, "resource-load-started", G_CALLBACK(on_resource_started), nullptr);
}

} // namespace zahlenhain::benchmarks
