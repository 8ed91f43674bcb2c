/*
 * Checks which scripts are picked from small HTML samples and what form their hash source takes.
 * The expected texts include tabs and line breaks, because a hash over trimmed text would be a
 * different one.
 */
#include "inline_scripts.hpp"
#include "script_hash.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zahlenhain::embed {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(InlineScripts, TakesTheExactTextOfScriptsWithoutSource) {
    EXPECT_THAT(inline_scripts("<script>\n\t{ boot(); }\n\t\t</script>"),
                ElementsAre("\n\t{ boot(); }\n\t\t"));
    EXPECT_THAT(inline_scripts(R"(<SCRIPT type="module">a()</Script><script src="x.js"></script>)"),
                ElementsAre("a()"));
    // The name data-src only ends in src and must not count as a source.
    EXPECT_THAT(inline_scripts(R"(<script data-src="x" async>b()</script>)"), ElementsAre("b()"));
    EXPECT_THAT(inline_scripts(R"(<script SRC='x.js'>ignored</script>)"), IsEmpty());
    EXPECT_THAT(inline_scripts("<!-- <script>old()</script> --><script></script>"), IsEmpty());
    // Covers a longer tag name and a ">" inside a quoted value.
    EXPECT_THAT(inline_scripts(R"(<scripts>no</scripts><script title="a>b">c()</script>)"),
                ElementsAre("c()"));
    EXPECT_THAT(inline_scripts("<script>if (a < b) x = '</scr' + 'ipt>';</script>"),
                ElementsAre("if (a < b) x = '</scr' + 'ipt>';"));
}

TEST(ScriptHash, IsTheBase64OfTheSha256Digest) {
    EXPECT_EQ(script_hash_source(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
    // A 32-byte digest gives 44 Base64 characters; with "sha256-" and two quotes that makes 53.
    EXPECT_EQ(script_hash_source("alert(1)").size(), 53u);
}

} // namespace
} // namespace zahlenhain::embed
