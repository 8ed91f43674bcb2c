#pragma once
// Answers the web view's requests under the app's custom scheme from the embedded table.

#include "csp.hpp"
#include "embedded_assets.hpp"
#include "http_response.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zahlenhain::shell {

// Placeholders a page may hold; each occurrence becomes a fresh nonce in the page and the header.
inline constexpr std::string_view script_nonce_placeholder = "__ZAHLENHAIN_SCRIPT_NONCE__";
inline constexpr std::string_view style_nonce_placeholder = "__ZAHLENHAIN_STYLE_NONCE__";

// A candidate path turned into a table key: "/" and "\" separate segments, empty and "."
// segments vanish, ".." stays literal (so it never matches a stored key), one leading "/".
std::string asset_key(std::string_view candidate);

// The request address's path below the origin, cut at the first "?" or "#"; "" when the address
// does not start with the origin.
std::string_view request_path(std::string_view url, std::string_view origin) noexcept;

class asset_server {
public:
    // origin: the custom scheme's page origin, such as "zahlenhain://localhost". Without
    // add_hashes, pages get the policy as configured, with no hashes or nonces appended.
    asset_server(const embedded_assets& assets, std::optional<csp_policy> policy,
                 std::string origin, bool add_hashes = true);

    http_response serve(std::string_view url) const;

private:
    struct found_asset {
        std::string key;
        std::string bytes;
    };
    std::optional<found_asset> find(const std::string& decoded) const;
    void add_csp(http_response& response, const std::string& key) const;

    const embedded_assets& assets_;
    std::optional<csp_policy> policy_;
    std::string origin_;
    bool add_hashes_;
    // The header of every page, assembled once and sent as it stands where the page holds no nonce
    // placeholder: its hashes are fixed by the table, and a page is requested far more often than
    // the table changes.
    std::map<std::string_view, std::string, std::less<>> page_policies_;
};

} // namespace zahlenhain::shell
