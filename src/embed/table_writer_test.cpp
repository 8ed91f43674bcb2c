/*
 * Checks write_if_changed by its effect on disk, with the inode number standing for the identity
 * of the file. Equal content must keep the inode, while different content must arrive complete
 * under a new one.
 */
#include "embed/table_writer.hpp"
#include "shell/core/test_support.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace zahlenhain::embed {
namespace {

namespace fs = std::filesystem;

std::string content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ino_t inode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

TEST(WriteIfChanged, LeavesAnEqualFileAloneAndReplacesAChangedOneWhole) {
    const shell::testing::temp_folder folder;
    const fs::path table = folder.path() / "front_end_table.cpp";
    write_if_changed(table, "eins");
    const auto first = inode(table);
    write_if_changed(table, "eins");
    EXPECT_EQ(inode(table), first);
    write_if_changed(table, "zwei, länger");
    EXPECT_EQ(content(table), "zwei, länger");
    // Replaced by rename: a reader holding the old file still sees it whole.
    EXPECT_NE(inode(table), first);
    // Counts the folder's entries: the table must be the sole one, so a temporary file left behind
    // by a replacement would fail here.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace zahlenhain::embed
