/*
 * Exercises asset_server against an asset table that table_builder assembles in memory, so no real
 * front end is needed. The fixture's server answers the lookup, content type and policy tests.
 * Tests that need another page, a damaged page or another setting build a server of their own. The
 * last tests call asset_key and content_type_for directly, without a server.
 */
#include "asset_server.hpp"
#include "content_type.hpp"
#include "test_support.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zahlenhain::shell {
namespace {

using testing::brotli;
using testing::table_builder;

constexpr std::string_view origin = "zahlenhain://localhost";

// script-src and style-src both name 'self' already, so the headers expected below differ from
// this text only by the appended hashes.
csp_policy policy() {
    return {{"default-src", "'self'"},
            {"script-src", "'self' 'wasm-unsafe-eval'"},
            {"style-src", "'self' 'unsafe-inline'"}};
}

class AssetServer : public ::testing::Test {
protected:
    AssetServer() {
        // Each page has a hash of its own and the table has two global ones, so a policy shows
        // which page it was made for and in what order the hashes were joined. The font and the
        // wasm module are built with an explicit length because their bytes contain zeros, at
        // which a plain literal would end.
        descriptor_ = table_.add("/index.html", "<h1>start</h1>", {"'sha256-index'"})
                          .add("/visualisierungen.html", "<h1>viz</h1>", {"'sha256-viz'"})
                          .add("/visualisierungen/kap3.html", "<h1>kap3</h1>", {"'sha256-kap3'"})
                          .add("/_app/version.json", R"({"version":"1"})")
                          .add("/_app/immutable/app.js", "export {}")
                          .add("/vendor/pdfjs/LICENSE", "Apache License")
                          .add("/fonts/a.woff2", std::string("wOF2\0\1\0\0", 8))
                          .add("/wasm/openjpeg.wasm", std::string("\0asm\1\0\0\0", 8))
                          .add("/icon.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>")
                          .global_hash("'sha256-one'")
                          .global_hash("'sha256-two'")
                          .build();
        // Built in this order because the server keeps a reference to the asset table, not a copy.
        // The pointers let both be created here in the body, after the descriptor is complete.
        assets_ = std::make_unique<embedded_assets>(descriptor_);
        server_ = std::make_unique<asset_server>(*assets_, policy(), std::string(origin));
    }

    // Puts the origin in front, so a test names only the path; "" requests the bare origin without
    // even a slash.
    http_response get(std::string_view path) const {
        return server_->serve(std::string(origin) + std::string(path));
    }

    // Members are destroyed in reverse order, so the server goes before the assets it refers to.
    // Keep server_ below assets_.
    table_builder table_;
    asset_descriptor descriptor_;
    std::unique_ptr<embedded_assets> assets_;
    std::unique_ptr<asset_server> server_;
};

struct lookup_case {
    std::string request;
    std::string body;
};

// A path without its extension finds the ".html" page, with or without a trailing slash, and "%33"
// is decoded to "3" before the lookup. Doubled slashes and "." segments make no difference.
// Unknown pages, paths with ".." and names in the wrong case all get the start page, with status
// 200 and not 404.
TEST_F(AssetServer, FollowsTheLookupChain) {
    const std::vector<lookup_case> cases{
        {"", "<h1>start</h1>"},
        {"/", "<h1>start</h1>"},
        {"/index.html", "<h1>start</h1>"},
        {"/index.html?lang=de#top", "<h1>start</h1>"},
        {"/visualisierungen/kap3", "<h1>kap3</h1>"},
        {"/visualisierungen/", "<h1>viz</h1>"},
        {"/visualisierungen/kap%33.html", "<h1>kap3</h1>"},
        {"//visualisierungen/./kap3", "<h1>kap3</h1>"},
        {"/visualisierungen/kap9", "<h1>start</h1>"},
        {"/nirgends.html", "<h1>start</h1>"},
        {"/visualisierungen/../visualisierungen/kap3.html", "<h1>start</h1>"},
        {"/Index.html", "<h1>start</h1>"},
        {"/Visualisierungen/kap3.html", "<h1>start</h1>"},
    };
    for (const auto& c : cases) {
        const auto response = get(c.request);
        EXPECT_EQ(response.status, 200) << c.request;
        EXPECT_EQ(response.body, c.body) << c.request;
        EXPECT_EQ(response.header("Access-Control-Allow-Origin"), origin) << c.request;
    }
}

// request_path yields "" for a foreign address, so its path is dropped: kap3 exists in the table,
// yet the start page is served.
TEST_F(AssetServer, AnAddressOutsideTheOriginServesTheStartPage) {
    EXPECT_EQ(server_->serve("https://example.org/visualisierungen/kap3").body, "<h1>start</h1>");
}

// The font and the wasm module are recognised by their first bytes, as neither extension is in the
// extension table. LICENSE has no dot and no known signature, so it ends at the "text/html"
// default.
TEST_F(AssetServer, SetsContentTypes) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/", "text/html"},
        {"/_app/version.json", "application/json"},
        {"/_app/immutable/app.js", "text/javascript"},
        {"/vendor/pdfjs/LICENSE", "text/html"},
        {"/fonts/a.woff2", "font/woff2"},
        {"/wasm/openjpeg.wasm", "application/wasm"},
        {"/icon.svg", "image/svg+xml"},
    };
    for (const auto& [path, type] : cases) {
        EXPECT_EQ(get(path).header("Content-Type"), type) << path;
    }
}

// Fixes the order within script-src: configured sources, global hashes, then the page's own.
// style-src stays as configured because there is no style hash or nonce to add.
TEST_F(AssetServer, PagesCarryGlobalHashesThenTheirOwn) {
    const auto page = get("/visualisierungen/kap3");
    EXPECT_EQ(page.header("Content-Security-Policy"),
              "default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-one' "
              "'sha256-two' 'sha256-kap3'; style-src 'self' 'unsafe-inline'");
}

// The start page does have hashes in the table, so their absence here comes from the final false
// argument alone.
TEST_F(AssetServer, CanServeThePolicyUnchanged) {
    const asset_server plain(*assets_, policy(), std::string(origin), false);
    EXPECT_EQ(plain.serve("zahlenhain://localhost/").header("Content-Security-Policy"),
              "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
              "style-src 'self' 'unsafe-inline'");
}

TEST_F(AssetServer, ScriptsAndDataCarryNoPolicy) {
    EXPECT_FALSE(get("/_app/immutable/app.js").has_header("Content-Security-Policy"));
    EXPECT_FALSE(get("/_app/version.json").has_header("Content-Security-Policy"));
}

// The first pass has no start page at all. The second stores only the first 5 bytes of its Brotli
// stream beside the correct decoded size of 14, so decoding must fail on the cut stream. The body
// names the requested path decoded and without its leading slash: "%C3%BC" becomes two UTF-8
// bytes.
TEST(AssetServerFailures, AnswersFiveHundredWhenTheStartPageIsMissingOrCorrupt) {
    for (const bool corrupt : {false, true}) {
        table_builder table;
        table.add("/app.js", "export {}");
        if (corrupt) {
            table.add_raw("/index.html", brotli("<h1>start</h1>").substr(0, 5), 14);
        }
        const auto descriptor = table.build();
        const embedded_assets assets(descriptor);
        const asset_server server(assets, policy(), std::string(origin));
        const auto response = server.serve("zahlenhain://localhost/kapitel/%C3%BC");
        EXPECT_EQ(response.status, 500);
        EXPECT_EQ(response.header("Content-Type"), "text/plain");
        EXPECT_EQ(response.body, "asset not found: kapitel/\xC3\xBC");
        EXPECT_EQ(response.header("Access-Control-Allow-Origin"), origin);
    }
}

// The page holds the same placeholder twice, so one nonce shared by both places would fail the
// test.
TEST(AssetServerNonces, ReplacesEachPlaceholderWithItsOwnNonce) {
    table_builder table;
    const std::string page = "<script nonce=\"" + std::string(script_nonce_placeholder) +
                             "\"></script><script nonce=\"" +
                             std::string(script_nonce_placeholder) + "\"></script>";
    table.add("/index.html", page);
    const auto descriptor = table.build();
    const embedded_assets assets(descriptor);
    const asset_server server(assets, policy(), std::string(origin));
    const auto response = server.serve("zahlenhain://localhost/");
    EXPECT_EQ(response.body.find(script_nonce_placeholder), std::string::npos);
    const auto csp = std::string(response.header("Content-Security-Policy"));
    const auto first = csp.find("'nonce-");
    ASSERT_NE(first, std::string::npos);
    const auto second = csp.find("'nonce-", first + 1);
    ASSERT_NE(second, std::string::npos);
    // "'nonce-" is 7 characters long, so the value starts at at + 7 and runs to the closing quote.
    // For "'nonce-17'" at 0 the quote is at 9, and 9 - 0 - 7 gives the 2 characters of "17".
    const auto nonce_of = [&](std::size_t at) {
        return csp.substr(at + 7, csp.find('\'', at + 7) - at - 7);
    };
    EXPECT_NE(nonce_of(first), nonce_of(second));
    // Ties the header to the page: a browser runs an inline script only if its nonce attribute
    // matches one in the policy.
    EXPECT_NE(response.body.find("nonce=\"" + nonce_of(first) + "\""), std::string::npos);
}

// The second candidate contains one real backslash, written as two in the literal. The empty
// candidate shows that a key has its leading slash even with no segments.
TEST(AssetKey, NormalisesSeparatorsAndKeepsParentSegments) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"index.html", "/index.html"},
        {"a\\b//c/./d", "/a/b/c/d"},
        {"../x", "/../x"},
        {"", "/"},
    };
    for (const auto& [candidate, key] : cases) {
        EXPECT_EQ(asset_key(candidate), key) << candidate;
    }
}

// A ".js" path with font bytes is typed as a font, while an ".svg" path with PNG bytes stays SVG.
// The one-byte icon and the empty ".styl" are too short for any signature and go by extension. The
// ".pfb" file matches neither table and gets the default.
TEST(ContentType, SignaturesWinExceptForSvg) {
    EXPECT_EQ(content_type_for("/x.js", std::string("wOFF", 4)), "font/woff");
    EXPECT_EQ(content_type_for("/x.svg", "\x89PNG\r\n\x1a\n"), "image/svg+xml");
    EXPECT_EQ(content_type_for("/fonts/x.ttf", std::string("\0\1\0\0\0", 5)), "font/ttf");
    EXPECT_EQ(content_type_for("/x.pfb", "\x80\x01 Type 1"), "text/html");
    EXPECT_EQ(content_type_for("/robots.txt", "User-agent: *"), "text/plain");
    EXPECT_EQ(content_type_for("/favicon.ico", "x"), "image/vnd.microsoft.icon");
    EXPECT_EQ(content_type_for("/a.mjs", "export {}"), "text/javascript");
    EXPECT_EQ(content_type_for("/a.styl", ""), "text/css");
}

} // namespace
} // namespace zahlenhain::shell
