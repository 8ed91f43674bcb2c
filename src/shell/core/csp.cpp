/*
 * Renders a policy as the text of one header, after adding hashes and nonces to the script and
 * style directives. csp_header works on a copy, so the configured policy can serve for the next
 * page.
 */
#include "csp.hpp"

#include <algorithm>

namespace zahlenhain::shell {

namespace {

// Accepts a match only where a space or the text's edge stands on both sides, and otherwise
// searches on behind it.
bool holds_self(const std::string& sources) {
    const std::string self = "'self'";
    for (auto at = sources.find(self); at != std::string::npos; at = sources.find(self, at + 1)) {
        const bool starts = at == 0 || sources[at - 1] == ' ';
        const bool ends = at + self.size() == sources.size() || sources[at + self.size()] == ' ';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

void append_source(std::string& sources, const std::string& source) {
    if (!sources.empty()) {
        sources += ' ';
    }
    sources += source;
}

void extend(csp_policy& policy, const std::string& directive, std::span<const std::string> nonces,
            std::span<const csp_hash> hashes, hash_kind kind) {
    const bool any_hash = std::any_of(hashes.begin(), hashes.end(),
                                      [&](const csp_hash& h) { return h.kind == kind; });
    // With nothing to add, the directive must not be touched or created: a new script-src would
    // replace default-src for scripts.
    if (nonces.empty() && !any_hash) {
        return;
    }
    auto entry = std::find_if(policy.begin(), policy.end(),
                              [&](const auto& d) { return d.first == directive; });
    if (entry == policy.end()) {
        policy.emplace_back(directive, "");
        // emplace_back may move the vector's storage, so the iterator is taken afresh.
        entry = std::prev(policy.end());
    }
    std::string& sources = entry->second;
    // Also covers a directive just created, which would otherwise allow only the listed hashes and
    // nonces and block the app's own files.
    if (!holds_self(sources)) {
        append_source(sources, "'self'");
    }
    for (const auto& nonce : nonces) {
        append_source(sources, "'nonce-" + nonce + "'");
    }
    for (const auto& hash : hashes) {
        if (hash.kind == kind) {
            append_source(sources, std::string(hash.source));
        }
    }
}

} // namespace

std::string csp_header(const csp_policy& policy, const csp_additions& additions) {
    csp_policy extended = policy;
    extend(extended, "script-src", additions.script_nonces, additions.hashes, hash_kind::script);
    extend(extended, "style-src", additions.style_nonces, additions.hashes, hash_kind::style);
    std::string header;
    for (const auto& [name, sources] : extended) {
        if (!header.empty()) {
            header += "; ";
        }
        header += name;
        header += ' ';
        header += sources;
    }
    return header;
}

} // namespace zahlenhain::shell
