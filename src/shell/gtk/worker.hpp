#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace zahlenhain::shell::gtk {

// Counts the pool tasks that still use their owner's state. The main loop can end while a file
// command is running; the owner waits for them before it goes.
class running_tasks {
public:
    void enter();
    void leave() noexcept;
    void wait_until_idle();

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    std::size_t count_ = 0;
};

// Runs `work` on GLib's worker pool, then `done` on the main context. File commands and Brotli
// decoding go here so that the window never waits for them. `tasks` counts the task until `work`
// has returned.
void off_main_thread(running_tasks& tasks, std::function<void()> work, std::function<void()> done);

} // namespace zahlenhain::shell::gtk
