/*
 * Collects plug-in factories and a start-up hook, then hands them to the platform backend together
 * with the context and invoke key.
 */
#include "builder.hpp"

#include "fs_plugin.hpp"
#include "invoke_key.hpp"

namespace zahlenhain::shell {

plugin_factory fs_plugin_init() {
    // Runs only when the factory is called with an environment, as the scope depends on it.
    // Without a permission table both lists stay empty.
    return [](const plugin_environment& environment) -> std::unique_ptr<shell::plugin> {
        fs_scope scope;
        if (environment.permissions != nullptr) {
            for (const auto& entry : environment.permissions->fs_allow) {
                scope.allow.emplace_back(entry.path);
            }
            for (const auto& entry : environment.permissions->fs_deny) {
                scope.deny.emplace_back(entry.path);
            }
        }
        return std::make_unique<fs_plugin>(path_guard(std::move(scope), environment.app_data_dir));
    };
}

// A failed key draw is kept here and reported by run. The default hook does nothing and succeeds.
builder::builder() : invoke_key_(draw_invoke_key()), setup_([](application&) { return none{}; }) {}

builder& builder::plugin(plugin_factory factory) {
    plugins_.push_back(std::move(factory));
    return *this;
}

builder& builder::setup(setup_hook hook) {
    setup_ = std::move(hook);
    return *this;
}

std::variant<int, run_error> builder::run(app_context context, backend platform) && {
    if (!invoke_key_.ok()) {
        return run_error{run_failure::build, invoke_key_.failure().message};
    }
    // Moves the members out, so a builder runs once.
    return platform({std::move(context), std::move(invoke_key_).value(), std::move(plugins_),
                     std::move(setup_)});
}

} // namespace zahlenhain::shell
