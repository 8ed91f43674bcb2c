#pragma once

#include <string>
#include <string_view>

namespace zahlenhain::shell::gtk {

// The script injected at document start: host-bridge.js, called with the run's settings. It
// installs window.hostBridge with invoke(command, args, options), carrying the run's key, and
// installs nothing on a page of any other origin.
std::string bridge_script(std::string_view invoke_key, std::string_view app_origin);

// host-bridge.js as it was embedded at build time.
std::string_view bridge_script_source() noexcept;

inline constexpr const char* message_handler_name = "zahlenhain";

} // namespace zahlenhain::shell::gtk
