#pragma once
// Reports on standard output, as epoch milliseconds, when the web view exists ("view <ms>"), when
// its page's navigation started ("navigation <ms>"), when each resource the view loaded began
// and finished ("resource <start> <end> <address>"), and the page's first contentful paint
// ("first-paint <ms>"), then closes the window: a launcher can time start to first paint and
// break it down.

#include <webkit2/webkit2.h>

namespace zahlenhain::benchmarks {

void report_first_paint_then_close(WebKitWebView* view);

} // namespace zahlenhain::benchmarks
