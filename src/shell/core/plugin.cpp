/*
 * Splits a command key such as "plugin:fs|mkdir" into "fs" and "mkdir" and hands the call to the
 * plugin of that name.
 */
#include "plugin.hpp"

#include <string>

namespace zahlenhain::shell {

invoke_result dispatcher::dispatch(const invoke_call& call) const {
    constexpr std::string_view prefix = "plugin:";
    const std::string_view key = call.command;
    const auto bar = key.find('|');
    if (key.substr(0, prefix.size()) == prefix && bar != std::string_view::npos) {
        const auto plugin_name = key.substr(prefix.size(), bar - prefix.size());
        const auto command = key.substr(bar + 1);
        for (const auto& entry : plugins_) {
            if (entry->name() == plugin_name) {
                // An empty answer does not end the search; if no other plugin of that name
                // answers, the call ends as not found.
                if (auto answer = entry->handle(command, call)) {
                    return std::move(*answer);
                }
            }
        }
    }
    return fail(error_code::not_found, "Command " + call.command + " not found");
}

} // namespace zahlenhain::shell
