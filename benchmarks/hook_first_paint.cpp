// The main-view hook of the benchmark host: the real host, reporting its first paint.
#include "first_paint_probe.hpp"
#include "main_view_hook.hpp"

namespace zahlenhain::shell::gtk {

main_view_hook main_view_hook_of_this_build() noexcept {
    return {false, [](WebKitWebContext*, WebKitWebView* view) {
                benchmarks::report_first_paint_then_close(view);
            }};
}

} // namespace zahlenhain::shell::gtk
