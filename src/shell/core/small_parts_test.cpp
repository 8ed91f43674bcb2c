// Tables for the small building blocks: globs, percent and base64 coding, Brotli refusals, the
// perfect hash, and the parsers of compiled-in values.
#include "base64.hpp"
#include "brotli_decode.hpp"
#include "glob.hpp"
#include "percent_encoding.hpp"
#include "perfect_hash.hpp"
#include "test_support.hpp"
#include "version_and_url.hpp"

#include <gtest/gtest.h>

namespace zahlenhain::shell {
namespace {

// One row of the table: whether the pattern is expected to match the whole text under the given
// case rule.
struct glob_case {
    std::string pattern;
    std::string text;
    bool case_sensitive;
    bool matches;
};

TEST(Glob, MatchesPathsSegmentBySegment) {
    const std::vector<glob_case> cases{
        {"/a/**", "/a", true, true},
        {"/a/**", "/a/b/c/d.pdf", true, true},
        {"/a/*", "/a/b", true, true},
        {"/a/*", "/a/b/c", true, false},
        {"/a/*.pdf", "/a/.hidden.pdf", true, true},
        {"/a/?.pdf", "/a/x.pdf", true, true},
        {"/a/[xy].pdf", "/a/y.pdf", true, true},
        {"/a/[!xy].pdf", "/a/y.pdf", true, false},
        {"/A/**", "/a/b", true, false},
        {"/A/**", "/a/b", false, true},
        {"main", "main", true, true},
        {"main", "mainx", true, false},
        {"/a/**/z", "/a/z", true, true},
        {"/a/**/z", "/a/b/c/z", true, true},
        {"/a/**/b/**/c", "/a/x/b/y/b/c", true, true},
        {"/a/**/b/**/c", "/a/x/c/b", true, false},
        {"/**/**/a", "/a", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glob_match(c.pattern, c.text, {.case_sensitive = c.case_sensitive}), c.matches)
            << c.pattern << " ~ " << c.text;
    }
}

// Trying every split of the path between forty "**" would not end in any test's lifetime.
TEST(Glob, ManyDoubleStarsFailWithoutBacktrackingThroughEverySplit) {
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
        pattern += "/**/a";
    }
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += "/a";
    }
    // The final "z" can never meet the final "b", so this is the case that forces a full search.
    // Without those endings the pattern matches, the "**" parts taking up the twenty spare
    // segments.
    EXPECT_FALSE(glob_match(pattern + "/z", text + "/b"));
    EXPECT_TRUE(glob_match(pattern, text));
}

TEST(PercentCoding, DecodesLossilyOrStrictly) {
    EXPECT_EQ(percent_decode_lossy("kap%33%2Ehtml"), "kap3.html");
    // An escape without two hex digits stays as it is written, both with wrong digits ("%zz") and
    // when cut short ("%4").
    EXPECT_EQ(percent_decode_lossy("%zz%4"), "%zz%4");
    // The byte FF can't occur in UTF-8 and is replaced by U+FFFD, whose bytes are EF BF BD. The
    // expected literal is split because a "b" directly after \xBD would be read as a further hex
    // digit.
    EXPECT_EQ(percent_decode_lossy("a%FFb"), "a\xEF\xBF\xBD"
                                             "b");
    EXPECT_EQ(percent_decode_lossy("%C3%BC"), "\xC3\xBC");
    EXPECT_EQ(percent_decode_utf8("dokumente%2Fa.pdf").value(), "dokumente/a.pdf");
    // C0 AF is an overlong form of "/", which UTF-8 forbids. The strict decoder has to report it
    // instead of yielding a slash or a replacement character.
    const auto invalid = percent_decode_utf8("%C0%AF");
    ASSERT_FALSE(invalid.ok());
    EXPECT_EQ(invalid.failure().message, "cannot decode text: not valid utf-8");
    // The underscore passes unescaped, while the colon, bar, slash-free space and each of the two
    // UTF-8 bytes of "ü" become escapes with upper-case hex digits.
    EXPECT_EQ(percent_encode("plugin:fs|read_file ü"), "plugin%3Afs%7Cread_file%20%C3%BC");
}

TEST(Base64, RoundTripsAndRefusesBrokenText) {
    // Lengths zero to four cover every remainder modulo three, and so each amount of padding. The
    // last text is built with an explicit length because it starts with a NUL byte.
    for (const std::string& bytes :
         {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
          std::string("abcd"), std::string("\0\xFF\x10", 3)}) {
        EXPECT_EQ(base64_decode(base64_encode(bytes)).value(), bytes);
    }
    EXPECT_EQ(base64_encode("abcd"), "YWJjZA==");
    // In order: a missing padding character, padding before the last character, a character
    // outside the alphabet, and two padded texts joined into one.
    for (const char* broken : {"YWJ", "YW=j", "Y!Jj", "YQ==YQ=="}) {
        const auto decoded = base64_decode(broken);
        ASSERT_FALSE(decoded.ok()) << broken;
        EXPECT_EQ(decoded.failure().message, "cannot decode base64: invalid text");
    }
}

TEST(BrotliDecompress, DecodesIntoItsStoredSizeAndRefusesAnyMismatch) {
    const std::string text(20000, 'z');
    const std::string stream = testing::brotli(text);
    EXPECT_EQ(brotli_decompress(stream, text.size()).value(), text);
    EXPECT_EQ(brotli_decompress(testing::brotli(""), 0).value(), "");

    // Each row breaks one agreement between stream and stored size: the end cut off, a byte too
    // many, a stored size one too small or one too large. The last row is no valid stream.
    const struct {
        std::string compressed;
        std::size_t size;
        std::string message;
    } refused[] = {
        {stream.substr(0, stream.size() - 2), text.size(),
         "cannot decompress: stream is truncated"},
        {stream + "x", text.size(), "cannot decompress: data after stream end"},
        {stream, text.size() - 1, "cannot decompress: stream is longer than its stored size"},
        {stream, text.size() + 1, "cannot decompress: stream is shorter than its stored size"},
        {"\xFF\xFF\xFF\xFF", 4, ""},
    };
    for (const auto& [compressed, size, message] : refused) {
        const auto decoded = brotli_decompress(compressed, size);
        ASSERT_FALSE(decoded.ok()) << message;
        EXPECT_EQ(decoded.failure().code, error_code::decode_failed);
        // An empty message marks the row whose exact reason is left open; only the common prefix
        // is checked, with rfind at position 0 serving as "starts with".
        if (message.empty()) {
            EXPECT_EQ(decoded.failure().message.rfind("cannot decompress: ", 0), 0u);
        } else {
            EXPECT_EQ(decoded.failure().message, message);
        }
    }
}

TEST(PerfectHash, PlacesEveryKeyInItsOwnSlot) {
    std::vector<std::string> owned;
    for (int i = 0; i < 500; ++i) {
        owned.push_back("/_app/immutable/chunks/" + std::to_string(i) + ".js");
    }
    // The views point into the strings of owned, so they are taken only after the last push_back;
    // growth of that vector would move the strings.
    const std::vector<std::string_view> keys(owned.begin(), owned.end());
    const auto built = build_perfect_hash(keys).value();
    const perfect_hash_index index{built.seed, built.displacements, keys.size()};
    std::vector<bool> used(keys.size(), false);
    // There are as many slots as keys, so 500 keys without a shared slot fill the table
    // completely. The lookup must also agree with the slot the builder reported, since tables are
    // laid out by slot_of_key and read through slot_of.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto slot = index.slot_of(keys[i]);
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(*slot, built.slot_of_key[i]);
        EXPECT_FALSE(used[*slot]);
        used[*slot] = true;
    }
}

TEST(PerfectHash, RefusesDuplicateKeys) {
    // Equal keys hash alike under any seed, so no choice of seed could separate them; the builder
    // has to name the duplicate instead of searching on.
    const std::vector<std::string_view> keys{"/a", "/b", "/a"};
    const auto built = build_perfect_hash(keys);
    ASSERT_FALSE(built.ok());
    EXPECT_EQ(built.failure().code, error_code::invalid_argument);
    EXPECT_EQ(built.failure().message, "cannot build perfect hash: duplicate key /a");
}

TEST(SemanticVersion, ParsesAndRefuses) {
    const auto version = parse_semantic_version("0.1.0-beta.2+build5");
    ASSERT_TRUE(version.ok());
    EXPECT_EQ(version.value().minor, 1u);
    EXPECT_EQ(version.value().pre_release, "beta.2");
    EXPECT_EQ(version.value().build, "build5");
    // In order: only two numbers, a leading zero, an empty pre-release after the dash, letters for
    // numbers, and a fourth number.
    for (const char* text : {"0.1", "01.0.0", "0.1.0-", "a.b.c", "0.1.0.0"}) {
        const auto refused = parse_semantic_version(text);
        ASSERT_FALSE(refused.ok()) << text;
        EXPECT_EQ(refused.failure().message,
                  "invalid semantic version: \"" + std::string(text) + "\"");
    }
}

TEST(HttpUrl, ParsesAndRefuses) {
    const auto url = parse_http_url("http://localhost:5173");
    ASSERT_TRUE(url.ok());
    EXPECT_EQ(url.value().host, "localhost");
    EXPECT_EQ(url.value().port, 5173);
    EXPECT_EQ(url.value().path, "/");
    // In order: no "://", a scheme other than http or https, an empty host, a port above 65535,
    // and a port that is no number.
    for (const char* text :
         {"localhost:5173", "ftp://x", "http://:80", "http://x:99999", "http://x:port"}) {
        const auto refused = parse_http_url(text);
        ASSERT_FALSE(refused.ok()) << text;
        EXPECT_EQ(refused.failure().message, "invalid url: \"" + std::string(text) + "\"");
    }
}

} // namespace
} // namespace zahlenhain::shell
