#include "worker.hpp"

#include "gobject_handle.hpp"

#include <gio/gio.h>

namespace zahlenhain::shell::gtk {

namespace {

struct job {
    std::function<void()> work;
    std::function<void()> done;
};

void run_work(GTask* task, gpointer, gpointer data, GCancellable*) {
    static_cast<job*>(data)->work();
    g_task_return_boolean(task, TRUE);
}

void run_done(GObject*, GAsyncResult* outcome, gpointer) {
    static_cast<job*>(g_task_get_task_data(G_TASK(outcome)))->done();
}

} // namespace

void off_main_thread(std::function<void()> work, std::function<void()> done) {
    object_handle<GTask> task(g_task_new(nullptr, nullptr, run_done, nullptr));
    g_task_set_task_data(task.get(), new job{std::move(work), std::move(done)},
                         [](gpointer data) { delete static_cast<job*>(data); });
    g_task_run_in_thread(task.get(), run_work);
}

} // namespace zahlenhain::shell::gtk
