// The floor for the web view: a bare WebKitGTK window of the same size that loads the start page's
// HTML from a string, with no custom scheme, bridge or table behind it.
#include "embedded_front_end.hpp"
#include "first_paint_probe.hpp"
#include "shell/core/embedded_assets.hpp"

#include <gtk/gtk.h>
#include <string>
#include <webkit2/webkit2.h>

int main() {
    const zahlenhain::shell::embedded_assets assets(zahlenhain::generated::front_end_descriptor());
    const std::string html = assets.get("/index.html").value_or("<h1>Zahlenhain</h1>");
    gtk_init(nullptr, nullptr);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 860);
    GtkWidget* view = webkit_web_view_new();
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    zahlenhain::benchmarks::report_first_paint_then_close(WEBKIT_WEB_VIEW(view));
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), html.c_str(), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
