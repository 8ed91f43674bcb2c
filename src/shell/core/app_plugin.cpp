/*
 * Answers the "app" commands by comparing names and returning the matching stored fact as JSON.
 */
#include "app_plugin.hpp"

namespace zahlenhain::shell {

std::optional<invoke_result> app_plugin::handle(std::string_view command,
                                                const invoke_call& /*call*/) const {
    if (command == "name") {
        return invoke_payload::of_json(info_.name);
    }
    if (command == "version") {
        return invoke_payload::of_json(info_.version);
    }
    if (command == "identifier") {
        return invoke_payload::of_json(info_.identifier);
    }
    if (command == "bundle_type") {
        // A missing bundle type is sent as JSON null; both branches are wrapped so that the
        // conditional has one type.
        return invoke_payload::of_json(info_.bundle_type ? nlohmann::json(*info_.bundle_type)
                                                         : nlohmann::json(nullptr));
    }
    // No result means that this plugin does not answer the command.
    return std::nullopt;
}

} // namespace zahlenhain::shell
