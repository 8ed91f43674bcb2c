/*
 * Builds asset descriptors from files held in memory and provides folders tied to a scope.
 * table_builder collects files and hashes first; build() then puts each file into the slot its
 * key's perfect hash gives, and does the same in a second table for pages with inline hashes. The
 * descriptor refers to the builder's members, so the builder must outlive it and stay unchanged
 * while it is in use.
 */
#pragma once
// Helpers shared by the core's tests: Brotli-compressed in-memory tables and temporary folders.

#include "embedded_assets.hpp"

#include <brotli/encode.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zahlenhain::shell::testing {

inline std::string brotli(std::string_view bytes) {
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
    // Goes in as the capacity of the buffer and comes back as the length written, to which the
    // buffer is then cut.
    std::size_t size = out.size();
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                          reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                          reinterpret_cast<std::uint8_t*>(out.data()));
    out.resize(size);
    return out;
}

struct table_file {
    std::string key;
    std::string compressed;
    // The length after decompression. add() takes it from the content, while add_raw() can set one
    // that disagrees with the stream.
    std::size_t size;
    std::vector<std::string> inline_hashes;
};

// Owns the storage a descriptor points into, laid out as the build step lays it out.
class table_builder {
public:
    table_builder& add(std::string key, std::string_view content,
                       std::vector<std::string> inline_hashes = {}) {
        files_.push_back(
            {std::move(key), brotli(content), content.size(), std::move(inline_hashes)});
        return *this;
    }
    // An entry whose stream and stored size are given as they are, sound or not.
    table_builder& add_raw(std::string key, std::string compressed, std::size_t size) {
        files_.push_back({std::move(key), std::move(compressed), size, {}});
        return *this;
    }
    table_builder& global_hash(std::string hash) {
        globals_.push_back(std::move(hash));
        return *this;
    }

    // Call it after the last add: growing files_ later could move the strings the entries refer
    // to.
    asset_descriptor build() {
        std::vector<std::string_view> keys;
        for (const auto& f : files_) {
            keys.push_back(f.key);
        }
        auto files = build_perfect_hash(keys).value();
        // Sized before filling, because slots come in no particular order. With slot_of_key {2, 0,
        // 1}, for example, the first file added becomes the third entry.
        entries_.assign(files_.size(), {});
        for (std::size_t i = 0; i < files_.size(); ++i) {
            entries_[files.slot_of_key[i]] = {files_[i].key, files_[i].compressed, files_[i].size};
        }
        // Copied into a member because the local hash result is gone when build() returns, while
        // the descriptor still needs the displacements.
        file_displacements_ = files.displacements;
        for (const auto& g : globals_) {
            global_hashes_.push_back({hash_kind::script, g});
        }
        // Only files with inline hashes enter the second table. Both vectors grow together, so
        // index i means the same page in page_keys, page_files and slot_of_key.
        std::vector<std::string_view> page_keys;
        std::vector<const table_file*> page_files;
        for (const auto& f : files_) {
            if (!f.inline_hashes.empty()) {
                page_keys.push_back(f.key);
                page_files.push_back(&f);
            }
        }
        auto pages = build_perfect_hash(page_keys).value();
        page_hashes_.resize(page_files.size());
        page_lists_.assign(page_files.size(), {});
        for (std::size_t i = 0; i < page_files.size(); ++i) {
            for (const auto& h : page_files[i]->inline_hashes) {
                // A page's hashes are complete before its list entry is made below, since growing
                // the vector afterwards could move them.
                page_hashes_[i].push_back({hash_kind::script, h});
            }
            page_lists_[pages.slot_of_key[i]] = {page_files[i]->key, page_hashes_[i]};
        }
        page_displacements_ = pages.displacements;
        return {entries_,
                {files.seed, file_displacements_, entries_.size()},
                global_hashes_,
                page_lists_,
                {pages.seed, page_displacements_, page_lists_.size()}};
    }

private:
    std::vector<table_file> files_;
    std::vector<std::string> globals_;
    std::vector<embedded_file> entries_;
    std::vector<std::uint32_t> file_displacements_;
    std::vector<csp_hash> global_hashes_;
    std::vector<std::vector<csp_hash>> page_hashes_;
    std::vector<page_hash_list> page_lists_;
    std::vector<std::uint32_t> page_displacements_;
};

// A fresh folder under /tmp, removed with everything in it at the end of the test.
class temp_folder {
public:
    temp_folder() {
        // A writable array, not a literal: mkdtemp replaces the X characters in place with the
        // name it chose.
        char pattern[] = "/tmp/zahlenhain-test-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    // Two copies would share one folder, and the first to go would delete it under the other.
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
    ~temp_folder() {
        // Selects the overload that reports errors here instead of throwing, as an exception
        // leaving a destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace zahlenhain::shell::testing
