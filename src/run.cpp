/*
 * Registers the plugins, builds the context and hands both to the GTK backend. No path returns to
 * the caller: it ends the process or throws a fatal_error, which main reports.
 */
#include "run.hpp"

#include "context_thread.hpp"
#include "embedded_front_end.hpp"
#include "fatal.hpp"
#include "shell/core/builder.hpp"
#include "shell/gtk/backend.hpp"
#include "shell/gtk/secret_service_store.hpp"

#include <cstdio>
#include <cstdlib>
#include <variant>

namespace zahlenhain {

void run() {
    shell::builder builder;
    builder.plugin(shell::fs_plugin_init());
    builder.plugin(shell::gtk::secret_plugin_init());
    builder.setup([](shell::application&) -> shell::status { return shell::none{}; });

    auto context = build_context_on_thread(generated::front_end_descriptor());
    if (!context) {
        std::fwrite(context_failed_line.data(), 1, context_failed_line.size(), stderr);
        std::fflush(stderr);
        // Ends at once, without exit handlers or static destructors, hence the explicit flush
        // before it.
        std::_Exit(fatal_exit_code);
    }

    const auto outcome = std::move(builder).run(std::move(*context), shell::gtk::run_application);
    // The outcome holds either a run_error or the exit code, so std::get<int> below is reached
    // with an int inside.
    if (const auto* failure = std::get_if<shell::run_error>(&outcome)) {
        if (failure->kind == shell::run_failure::setup) {
            ZAHLENHAIN_FATAL("Failed to setup app: " + failure->message);
        }
        ZAHLENHAIN_FATAL("error while building " + std::string(shell::shell_name) +
                         " application: " + failure->message);
    }
    std::fflush(stdout);
    std::exit(std::get<int>(outcome));
}

} // namespace zahlenhain
