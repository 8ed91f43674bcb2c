#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zahlenhain::embed {

// The form of the generated files; part of the manifest, so that a build step writing another form
// regenerates the table even when the front end did not change.
inline constexpr int table_format = 2; // entries carry their decoded size

struct table_entry {
    std::string key;                        // "/index.html"
    std::string compressed;                 // Brotli stream
    std::size_t size = 0;                   // bytes once decompressed
    std::vector<std::string> inline_hashes; // pages only
};

struct generated_table {
    std::vector<table_entry> entries;
    std::vector<std::string> global_hashes;
    std::string icon_png;
};

// Replaces the file's content as a whole, and only when it differs.
void write_if_changed(const std::filesystem::path& path, const std::string& content);

// Writes the blob of compressed bytes, the assembly file that places it in read-only data and the
// C++ descriptor with both lookup maps. Files whose content did not change are left untouched.
void write_table(const generated_table& table, const std::filesystem::path& out_dir);

} // namespace zahlenhain::embed
