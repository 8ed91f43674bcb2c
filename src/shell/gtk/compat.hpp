#pragma once
// Every WebKitGTK/GLib version dependency of the backend in one place.

#include <glib.h>
#include <webkit2/webkit2.h>

#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "the bridge needs WebKitGTK 2.40 or newer (request bodies, script replies)"
#endif

namespace zahlenhain::shell::gtk {

// Where the web view keeps its storage; separate from the app-data folder so that clearing it
// keeps the imported documents.
inline const char* user_state_dir() {
#if GLIB_CHECK_VERSION(2, 72, 0)
    return g_get_user_state_dir();
#else
    return g_get_user_cache_dir();
#endif
}

} // namespace zahlenhain::shell::gtk
