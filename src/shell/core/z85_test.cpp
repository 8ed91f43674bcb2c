/*
 * Checks the Z85 encoder against known texts and its one refusal, then the drawing and comparing
 * of invoke keys. The encoder cases use fixed bytes, while the key case can only check length and
 * that two draws differ.
 */
#include "shell/core/invoke_key.hpp"
#include "shell/core/z85.hpp"

#include <array>
#include <gtest/gtest.h>

namespace zahlenhain::shell {
namespace {

TEST(Z85, EncodesTheReferenceVector) {
    constexpr std::array<unsigned char, 8> hello{0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
    auto text = z85_encode(hello);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value(), "HelloWorld");
}

TEST(Z85, EncodesExtremes) {
    // The smallest and largest value of a group. All zero bits still give five characters, and
    // 0xFFFFFFFF starts with "%", digit 82, since 2^32 - 1 divided by 85^4 is a little over 82.
    constexpr std::array<unsigned char, 8> bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(z85_encode(bytes).value(), "00000%nSc0");
}

TEST(Z85, RefusesALengthThatIsNoMultipleOfFour) {
    constexpr std::array<unsigned char, 5> bytes{1, 2, 3, 4, 5};
    auto text = z85_encode(bytes);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.failure().code, error_code::invalid_argument);
    EXPECT_EQ(text.failure().message, "cannot encode z85: length 5 is not a multiple of 4");
}

TEST(InvokeKey, IsTwentyCharactersAndFreshEachTime) {
    auto first = draw_invoke_key();
    auto second = draw_invoke_key();
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(first.value().size(), 20u);
    EXPECT_NE(first.value(), second.value());
}

TEST(InvokeKey, MatchesOnlyTheSameNonEmptyKey) {
    EXPECT_TRUE(invoke_key_matches("abcde", "abcde"));
    EXPECT_FALSE(invoke_key_matches("abcde", "abcdf"));
    // A key that is a mere prefix of the other must not match.
    EXPECT_FALSE(invoke_key_matches("abcde", "abcd"));
    // Two empty texts are equal, yet they must not match: an empty key admits no call.
    EXPECT_FALSE(invoke_key_matches("", ""));
}

} // namespace
} // namespace zahlenhain::shell
