/*
 * Runs a table of URLs through navigation_allowed against one fixed app origin and compares each
 * verdict with the expected one.
 */
#include "navigation_policy.hpp"

#include <gtest/gtest.h>

namespace zahlenhain::shell {
namespace {

TEST(NavigationPolicy, KeepsTheWindowOnTheAppsOwnOrigin) {
    constexpr std::string_view app = "zahlenhain://localhost";
    // The longer host name and the port 8080 case both begin with the app origin's full text, so a
    // bare prefix test would admit them. In the accepted cases the origin is followed by a slash,
    // a query or nothing, and the upper-case scheme shows that letter case counts.
    const std::vector<std::pair<std::string_view, bool>> cases{
        {"zahlenhain://localhost/index.html", true},
        {"zahlenhain://localhost/visualisierungen/kap3#vektoren", true},
        {"zahlenhain://localhost", true},
        {"zahlenhain://localhost?x=1", true},
        {"blob:zahlenhain://localhost/5f0c2b1e-7d1a-4c1e-9f0a-2b6d8e1c4a7f", true},
        {"zahlenhain://localhost.example.org/index.html", false},
        {"zahlenhain://localhost:8080/index.html", false},
        {"ZAHLENHAIN://localhost/index.html", false},
        {"https://example.org/", false},
        {"http://localhost/index.html", false},
        {"ipc://localhost/plugin%3Aapp%7Cname", false},
        {"blob:https://example.org/5f0c2b1e", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"about:blank", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(navigation_allowed(url, app), allowed) << url;
    }
}

} // namespace
} // namespace zahlenhain::shell
