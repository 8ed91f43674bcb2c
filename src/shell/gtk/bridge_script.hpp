#pragma once

#include <string>
#include <string_view>

namespace zahlenhain::shell::gtk {

// The script injected at document start: installs window.hostBridge with invoke(command, args,
// options), carrying the run's key. It installs nothing on a page of any other origin.
std::string bridge_script(std::string_view invoke_key, std::string_view app_origin);

inline constexpr const char* message_handler_name = "zahlenhain";

} // namespace zahlenhain::shell::gtk
