/*
 * Serves embedded files for URLs of the application's origin. A request is cut to its path,
 * percent-decoded and tried as several table keys until one matches; the response then gets its
 * content type and, for pages, a CSP header. Headers for pages are prepared in the constructor,
 * and a page that contains nonce placeholders gets a fresh one for each response.
 */
#include "asset_server.hpp"

#include "content_type.hpp"
#include "percent_encoding.hpp"
#include "random_bytes.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zahlenhain::shell {

namespace {

// Replaces each occurrence of the placeholder with its own random number and returns them.
std::vector<std::string> replace_with_nonces(std::string& page, std::string_view placeholder) {
    std::vector<std::string> nonces;
    for (auto at = page.find(placeholder); at != std::string::npos;
         at = page.find(placeholder, at)) {
        std::array<unsigned char, 8> bytes{};
        if (!fill_random(bytes).ok()) {
            // Leaving the placeholder keeps its script blocked, which is the safe side.
            break;
        }
        std::uint64_t number = 0;
        // The byte order does not matter because the number is random; all 64 bits are used.
        std::memcpy(&number, bytes.data(), bytes.size());
        nonces.push_back(std::to_string(number));
        page.replace(at, placeholder.size(), nonces.back());
        // Continues behind the inserted number, so the text just written is not searched again.
        at += nonces.back().size();
    }
    return nonces;
}

} // namespace

// Normalises a path to the form of the table's keys: either slash separates, and empty or "."
// segments vanish, so "a//./b\c" becomes "/a/b/c". A ".." segment is kept as it stands.
std::string asset_key(std::string_view candidate) {
    std::string key;
    std::size_t start = 0;
    while (start <= candidate.size()) {
        std::size_t end = candidate.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = candidate.size();
        }
        const std::string_view segment = candidate.substr(start, end - start);
        if (!segment.empty() && segment != ".") {
            key += '/';
            key += segment;
        }
        start = end + 1;
    }
    return key.empty() ? "/" : key;
}

std::string_view request_path(std::string_view url, std::string_view origin) noexcept {
    url = url.substr(0, url.find_first_of("?#"));
    if (url.substr(0, origin.size()) != origin) {
        return {};
    }
    return url.substr(origin.size());
}

asset_server::asset_server(const embedded_assets& assets, std::optional<csp_policy> policy,
                           std::string origin, bool add_hashes)
    : assets_(assets), policy_(std::move(policy)), origin_(std::move(origin)),
      add_hashes_(add_hashes) {
    if (!policy_) {
        return;
    }
    // Prepares the header of each page once; add_csp relies on an entry for every key that ends in
    // ".html".
    for (const auto& file : assets_.files()) {
        if (file.key.ends_with(".html")) {
            page_policies_.emplace(
                file.key, add_hashes_ ? csp_header(*policy_, {assets_.hashes_for(file.key), {}, {}})
                                      : csp_header(*policy_, {}));
        }
    }
}

// For "settings" the keys tried are "/settings", "/settings.html", "/settings/index.html" and
// finally "/index.html", so an unknown path receives the start page.
std::optional<asset_server::found_asset> asset_server::find(const std::string& decoded) const {
    // Assembled one at a time in one buffer: the first candidate is the usual hit.
    const std::array<std::pair<std::string_view, std::string_view>, 4> candidates{
        {{decoded, ""}, {decoded, ".html"}, {decoded, "/index.html"}, {"index.html", ""}}};
    std::string candidate;
    for (const auto& [stem, suffix] : candidates) {
        candidate.assign(stem).append(suffix);
        std::string key = asset_key(candidate);
        if (auto bytes = assets_.get(key)) {
            return found_asset{std::move(key), std::move(*bytes)};
        }
    }
    return std::nullopt;
}

// Needs the body already in place, since the placeholders are replaced in it and the header must
// name the same numbers.
void asset_server::add_csp(http_response& response, const std::string& key) const {
    if (add_hashes_) {
        const auto script_nonces = replace_with_nonces(response.body, script_nonce_placeholder);
        const auto style_nonces = replace_with_nonces(response.body, style_nonce_placeholder);
        if (!script_nonces.empty() || !style_nonces.empty()) {
            response.headers.emplace_back(
                "Content-Security-Policy",
                csp_header(*policy_, {assets_.hashes_for(key), script_nonces, style_nonces}));
            return;
        }
    }
    response.headers.emplace_back("Content-Security-Policy", page_policies_.find(key)->second);
}

http_response asset_server::serve(std::string_view url) const {
    http_response response;
    response.headers.emplace_back("Access-Control-Allow-Origin", origin_);

    std::string_view path = request_path(url, origin_);
    // Removes one trailing slash, so "/settings/" and "/settings" lead to the same candidates.
    if (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    std::string decoded = percent_decode_lossy(path);
    if (!decoded.empty() && decoded.front() == '/') {
        decoded.erase(0, 1);
    }
    if (decoded.empty()) {
        decoded = "index.html";
    }

    auto found = find(decoded);
    // Reached when not even the start page is in the table.
    if (!found) {
        response.status = 500;
        response.headers.emplace_back("Content-Type", "text/plain");
        response.body = "asset not found: " + decoded;
        return response;
    }
    // The content type is derived from the bytes, so this has to come before they are moved into
    // the body.
    response.headers.emplace_back("Content-Type",
                                  std::string(content_type_for(found->key, found->bytes)));
    response.body = std::move(found->bytes);
    if (policy_ && found->key.ends_with(".html")) {
        add_csp(response, found->key);
    }
    return response;
}

} // namespace zahlenhain::shell
