/*
 * Allows navigation within the app's own origin, including to blob addresses made by it.
 */
#include "navigation_policy.hpp"

#include "ipc.hpp"

namespace zahlenhain::shell {

bool navigation_allowed(std::string_view url, std::string_view app_origin) {
    constexpr std::string_view blob = "blob:";
    if (url.substr(0, blob.size()) == blob) {
        url.remove_prefix(blob.size());
    }
    const auto origin = origin_of(url);
    return origin == app_origin && (url.size() == origin.size() || url[origin.size()] == '/' ||
                                    url[origin.size()] == '?' || url[origin.size()] == '#');
}

} // namespace zahlenhain::shell
