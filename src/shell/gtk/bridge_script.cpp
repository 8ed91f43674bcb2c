#include "bridge_script.hpp"

#include "shell/core/ipc.hpp"

#include <nlohmann/json.hpp>

// Written by host_bridge_source.S from host-bridge.js at build time.
extern "C" const char zahlenhain_host_bridge_source[];
extern "C" const char zahlenhain_host_bridge_source_end[];

namespace zahlenhain::shell::gtk {

std::string_view bridge_script_source() noexcept {
    return {zahlenhain_host_bridge_source,
            static_cast<std::size_t>(zahlenhain_host_bridge_source_end -
                                     zahlenhain_host_bridge_source)};
}

std::string bridge_script(std::string_view invoke_key, std::string_view app_origin) {
    const nlohmann::json settings = {
        {"key", invoke_key},
        {"origin", app_origin},
        {"endpoint", std::string(ipc_origin) + "/"},
        {"keyHeader", invoke_key_header},
        {"statusHeader", status_header},
        {"callIdHeader", call_id_header},
        {"handler", message_handler_name},
    };
    // The file declares installHostBridge; inside the closure the page never sees that name.
    return "(() => {\n" + std::string(bridge_script_source()) + "\ninstallHostBridge(" +
           settings.dump() + ");\n})();\n";
}

} // namespace zahlenhain::shell::gtk
