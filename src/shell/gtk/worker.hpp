#pragma once

#include <functional>

namespace zahlenhain::shell::gtk {

// Runs `work` on GLib's worker pool, then `done` on the main context. File commands and Brotli
// decoding go here so that the window never waits for them.
void off_main_thread(std::function<void()> work, std::function<void()> done);

} // namespace zahlenhain::shell::gtk
