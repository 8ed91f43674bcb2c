#pragma once
// The application builder: plug-ins, a start-up hook and the compiled context go in; the
// platform backend builds the window and runs the event loop.

#include "app_context.hpp"
#include "plugin.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zahlenhain::shell {

// What a plug-in may know when the backend creates it.
struct plugin_environment {
    std::string identifier; // the application's, as the context names it
    std::filesystem::path app_data_dir;
    const permission_table* permissions = nullptr;
};

using plugin_factory = std::function<std::unique_ptr<plugin>(const plugin_environment&)>;

class application;
using setup_hook = std::function<status(application&)>;

// The running application as the start-up hook sees it.
class application {
public:
    virtual ~application() = default;
    virtual const app_context& context() const noexcept = 0;
};

inline constexpr std::string_view shell_name = "WebKitGTK";

// The file-system command plug-in "fs" with its default settings.
plugin_factory fs_plugin_init();

struct application_spec {
    app_context context;
    std::string invoke_key;
    std::vector<plugin_factory> plugins;
    setup_hook setup;
};

enum class run_failure { build, setup };

struct run_error {
    run_failure kind;
    std::string message;
};

// A platform backend: builds the application, runs its event loop and returns the loop's exit
// code when the window closes.
using backend = std::variant<int, run_error> (*)(application_spec spec);

class builder {
public:
    builder(); // draws the run's invoke key

    builder& plugin(plugin_factory factory);
    builder& setup(setup_hook hook);
    std::variant<int, run_error> run(app_context context, backend platform) &&;

private:
    result<std::string> invoke_key_;
    std::vector<plugin_factory> plugins_;
    setup_hook setup_;
};

} // namespace zahlenhain::shell
