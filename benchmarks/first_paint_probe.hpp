#pragma once
// Reports the page's first contentful paint as epoch milliseconds on standard output
// ("first-paint <ms>") and closes the window, so that a launcher can time start to first paint.

#include <webkit2/webkit2.h>

namespace zahlenhain::benchmarks {

void report_first_paint_then_close(WebKitWebView* view);

} // namespace zahlenhain::benchmarks
