#pragma once
// The "secret" plug-in on the desktop: the Secret Service of the user's session bus (GNOME
// Keyring, KWallet and the like), reached through libsecret.

#include "shell/core/builder.hpp"

namespace zahlenhain::shell::gtk {

plugin_factory secret_plugin_init();

} // namespace zahlenhain::shell::gtk
