// The generated table against the manifest the build step wrote while walking the build folder
// (key and SHA-256 of every file). Reading build/ itself would race with a rebuild under way.
#include "context.hpp"
#include "embed/inline_scripts.hpp"
#include "embed/script_hash.hpp"
#include "embedded_front_end.hpp"
#include "shell/core/asset_server.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zahlenhain {
namespace {

const std::string manifest = ZAHLENHAIN_FRONT_END_MANIFEST;

// A file that cannot be opened yields an empty string, so callers have to check that they found
// something.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FrontEndTable : public ::testing::Test {
protected:
    // The server is built from the assets held by context_, so context_ has to be declared before
    // server_: members are initialised in declaration order.
    FrontEndTable()
        : context_(build_context(generated::front_end_descriptor())),
          server_(*context_.assets, context_.config.security.csp, "zahlenhain://localhost") {}

    shell::app_context context_;
    shell::asset_server server_;
};

TEST_F(FrontEndTable, HoldsEveryFileOfTheBuildByteForByte) {
    std::istringstream lines(read(manifest));
    std::string key;
    std::string digest;
    std::size_t files = 0;
    while (lines >> key >> digest) {
        // These lines record settings of the build step and not files, so they have no entry in
        // the table.
        if (key == "format" || key == "quality" || key == "icon") {
            continue;
        }
        ++files;
        const auto bytes = context_.assets->get(key);
        ASSERT_TRUE(bytes.has_value()) << key;
        EXPECT_EQ(embed::sha256_hex(*bytes), digest) << key;
    }
    // An unreadable or empty manifest would skip the loop and check nothing; this makes it fail.
    EXPECT_GT(files, 0u);
    // The loop finds files missing from the table; comparing the totals also finds entries the
    // manifest does not list.
    EXPECT_EQ(context_.assets->size(), files);
    EXPECT_FALSE(context_.assets->get("/nicht-da.js").has_value());
}

TEST_F(FrontEndTable, PagesListEveryScriptHashThenTheirBootScript) {
    std::istringstream lines(read(manifest));
    std::string key;
    std::string digest;
    std::vector<std::string> script_hashes;
    std::vector<std::string> pages;
    while (lines >> key >> digest) {
        if (key.ends_with(".js") || key.ends_with(".mjs")) {
            script_hashes.push_back(embed::script_hash_source(*context_.assets->get(key)));
        } else if (key.ends_with(".html")) {
            pages.push_back(key);
        }
    }
    ASSERT_FALSE(pages.empty());
    for (const auto& page : pages) {
        const auto response = server_.serve("zahlenhain://localhost" + page);
        const std::string csp(response.header("Content-Security-Policy"));
        const auto boot = embed::inline_scripts(response.body);
        ASSERT_EQ(boot.size(), 1u) << page;
        const auto own = embed::script_hash_source(boot.front());
        std::size_t count = 0;
        // Each search starts one character past the last hit, so the same source is not counted
        // twice.
        for (auto at = csp.find("'sha256-"); at != std::string::npos;
             at = csp.find("'sha256-", at + 1)) {
            ++count;
        }
        // One source for each script file plus the page's boot script: three script files require
        // four hashes.
        EXPECT_EQ(count, script_hashes.size() + 1) << page;
        // The page's own hash comes last, after all script files.
        const auto own_at = csp.find(own);
        ASSERT_NE(own_at, std::string::npos) << page;
        for (const auto& hash : script_hashes) {
            // A hash missing from the header also fails here, because npos is the largest value
            // and never below own_at.
            EXPECT_LT(csp.find(hash), own_at) << page;
        }
    }
}

} // namespace
} // namespace zahlenhain
