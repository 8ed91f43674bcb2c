/*
 * Pins down the exact header text csp_header produces, including the order of directives and
 * sources. Each test passes a small policy and checks the whole string.
 */
#include "csp.hpp"

#include <gtest/gtest.h>

namespace zahlenhain::shell {
namespace {

// The style hash sits between two script hashes, so the first test shows both the sorting by kind
// and the kept order.
const std::vector<csp_hash> hashes{{hash_kind::script, "'sha256-a'"},
                                   {hash_kind::style, "'sha256-s'"},
                                   {hash_kind::script, "'sha256-b'"}};

TEST(CspHeader, AppendsNoncesThenHashesOfTheirKind) {
    const std::vector<std::string> nonces{"17"};
    const csp_policy policy{{"script-src", "'self'"}, {"style-src", "'self' 'unsafe-inline'"}};
    EXPECT_EQ(csp_header(policy, {hashes, nonces, {}}),
              "script-src 'self' 'nonce-17' 'sha256-a' 'sha256-b'; "
              "style-src 'self' 'unsafe-inline' 'sha256-s'");
}

// The new directive goes to the end and starts with 'self', although default-src is 'none'.
TEST(CspHeader, CreatesAMissingDirectiveWithSelf) {
    const csp_policy policy{{"default-src", "'none'"}};
    const std::vector<csp_hash> scripts{{hash_kind::script, "'sha256-a'"}};
    EXPECT_EQ(csp_header(policy, {scripts, {}, {}}),
              "default-src 'none'; script-src 'self' 'sha256-a'");
}

// 'self' is found in second place too and not added twice, while "'selfish'" does not count as it.
TEST(CspHeader, AddsSelfOnlyWhenNotAlreadyASource) {
    const std::vector<csp_hash> scripts{{hash_kind::script, "'sha256-a'"}};
    EXPECT_EQ(csp_header({{"script-src", "'wasm-unsafe-eval' 'self'"}}, {scripts, {}, {}}),
              "script-src 'wasm-unsafe-eval' 'self' 'sha256-a'");
    EXPECT_EQ(csp_header({{"script-src", "'selfish'"}}, {scripts, {}, {}}),
              "script-src 'selfish' 'self' 'sha256-a'");
}

// Empty additions must leave both directives exactly as configured.
TEST(CspHeader, LeavesThePolicyAloneWithoutHashesOrNonces) {
    const csp_policy policy{{"script-src", "'self' 'wasm-unsafe-eval'"},
                            {"style-src", "'self' 'unsafe-inline'"}};
    EXPECT_EQ(csp_header(policy, {}),
              "script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'");
}

} // namespace
} // namespace zahlenhain::shell
