/*
 * Finds embedded files and policy hashes through perfect-hash indexes, and decompresses a file
 * anew on each get(). A perfect hash can give a slot for a key it was not built from, so both
 * lookups check the slot's range and then compare the stored name.
 */
#include "embedded_assets.hpp"

#include "brotli_decode.hpp"

namespace zahlenhain::shell {

const embedded_file* embedded_assets::find(std::string_view key) const noexcept {
    const auto slot = descriptor_.file_index.slot_of(key);
    if (!slot || *slot >= descriptor_.files.size()) {
        return nullptr;
    }
    const embedded_file& file = descriptor_.files[*slot];
    return file.key == key ? &file : nullptr;
}

std::optional<std::string> embedded_assets::get(std::string_view key) const {
    const embedded_file* file = find(key);
    if (file == nullptr) {
        return std::nullopt;
    }
    auto bytes = brotli_decompress(file->compressed, file->size);
    if (!bytes.ok()) {
        return std::nullopt;
    }
    return std::move(bytes).value();
}

std::vector<csp_hash> embedded_assets::hashes_for(std::string_view page) const {
    std::vector<csp_hash> hashes(descriptor_.global_hashes.begin(),
                                 descriptor_.global_hashes.end());
    const auto slot = descriptor_.page_index.slot_of(page);
    if (slot && *slot < descriptor_.pages.size() && descriptor_.pages[*slot].page == page) {
        const auto own = descriptor_.pages[*slot].hashes;
        hashes.insert(hashes.end(), own.begin(), own.end());
    }
    // An unknown page is no error: it gets the global hashes alone.
    return hashes;
}

} // namespace zahlenhain::shell
