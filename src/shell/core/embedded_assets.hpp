#pragma once
// The embedded file table: Brotli-compressed front-end files keyed by absolute path, with the
// script hashes the content-security policy needs. The build step generates a descriptor of
// constant data; nothing of the front end is read from disk at run time.

#include "perfect_hash.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zahlenhain::shell {

struct embedded_file {
    std::string_view key;        // "/index.html"
    std::string_view compressed; // Brotli stream
    std::size_t size;            // bytes once decompressed
};

enum class hash_kind { script, style };

struct csp_hash {
    hash_kind kind;
    std::string_view source; // "'sha256-…'"
};

struct page_hash_list {
    std::string_view page;
    std::span<const csp_hash> hashes;
};

struct asset_descriptor {
    std::span<const embedded_file> files; // in slot order of file_index
    perfect_hash_index file_index;
    std::span<const csp_hash> global_hashes;
    std::span<const page_hash_list> pages; // in slot order of page_index
    perfect_hash_index page_index;
};

class embedded_assets {
public:
    explicit embedded_assets(asset_descriptor descriptor) : descriptor_(descriptor) {}

    std::size_t size() const noexcept { return descriptor_.files.size(); }
    std::span<const embedded_file> files() const noexcept { return descriptor_.files; }
    const embedded_file* find(std::string_view key) const noexcept;
    // The decompressed bytes, or nothing when the key is missing or its entry is corrupt.
    std::optional<std::string> get(std::string_view key) const;
    // All global hashes followed by the page's own.
    std::vector<csp_hash> hashes_for(std::string_view page) const;

private:
    asset_descriptor descriptor_;
};

} // namespace zahlenhain::shell
