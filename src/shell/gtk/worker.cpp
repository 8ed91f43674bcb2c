/*
 * Carries a pair of callbacks through a GTask: the task owns them as a job, a pool thread runs the
 * first, and completion runs the second from the main loop.
 */
#include "worker.hpp"

#include "gobject_handle.hpp"

#include <gio/gio.h>

namespace zahlenhain::shell::gtk {

void running_tasks::enter() {
    const std::lock_guard lock(mutex_);
    ++count_;
}

void running_tasks::leave() noexcept {
    const std::lock_guard lock(mutex_);
    if (--count_ == 0) {
        idle_.notify_all();
    }
}

void running_tasks::wait_until_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return count_ == 0; });
}

namespace {

struct job {
    running_tasks* tasks;
    std::function<void()> work;
    std::function<void()> done;
};

void run_work(GTask* task, gpointer, gpointer data, GCancellable*) {
    auto* running = static_cast<job*>(data);
    running->work();
    // Leaving here, not in run_done, lets the main thread block in wait_until_idle: run_done needs
    // that thread's loop to turn.
    running->tasks->leave();
    g_task_return_boolean(task, TRUE);
}

void run_done(GObject*, GAsyncResult* outcome, gpointer) {
    static_cast<job*>(g_task_get_task_data(G_TASK(outcome)))->done();
}

} // namespace

void off_main_thread(running_tasks& tasks, std::function<void()> work, std::function<void()> done) {
    object_handle<GTask> task(g_task_new(nullptr, nullptr, run_done, nullptr));
    g_task_set_task_data(task.get(), new job{&tasks, std::move(work), std::move(done)},
                         [](gpointer data) { delete static_cast<job*>(data); });
    // Must come before the task starts, or a quick worker could decrement a zero count and wrap
    // it.
    tasks.enter();
    g_task_run_in_thread(task.get(), run_work);
}

} // namespace zahlenhain::shell::gtk
