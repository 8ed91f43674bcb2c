#pragma once
// What a build variant does with the main view before the page loads. Each program links exactly
// one definition: the shipped host does nothing, the test host lets WebKitWebDriver drive the
// view, the benchmark host reports the first paint. It is a build choice, because the host reads
// no command line or environment.

#include "compat.hpp"

namespace zahlenhain::shell::gtk {

struct main_view_hook {
    // WebKit needs this when the view is created, before any session can attach.
    bool controlled_by_automation;
    void (*prepare)(WebKitWebContext* context, WebKitWebView* view);
};

main_view_hook main_view_hook_of_this_build() noexcept;

} // namespace zahlenhain::shell::gtk
