#pragma once
// Where the window may go: only to the app's own pages. The bridge and its key belong to that
// origin; a view navigated to any other page (an http page, data:, about:blank) would show a
// page that can post to the host's message handler. Blobs the app itself made stay reachable,
// so that a file it offers for download (a backup, say) can still be saved.

#include <string_view>

namespace zahlenhain::shell {

bool navigation_allowed(std::string_view url, std::string_view app_origin);

} // namespace zahlenhain::shell
