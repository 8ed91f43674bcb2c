/*
 * Pins the values of the built context, so that a changed constant shows up as a failed test.
 * Three tests call build_context directly and look at the window, the package data and the content
 * policy. The last one goes through build_context_on_thread and checks that the result comes back
 * to the calling thread.
 */
#include "context.hpp"
#include "context_thread.hpp"
#include "embedded_front_end.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zahlenhain {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(BuildContext, DescribesTheOneWindow) {
    const auto context = build_context(generated::front_end_descriptor());
    // Stops the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_EQ(context.config.windows.size(), 1u);
    const auto& window = context.config.windows.front();
    EXPECT_EQ(window.label, "main");
    EXPECT_EQ(window.page, "index.html");
    EXPECT_EQ(window.title, "Zahlenhain");
    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 860);
    EXPECT_EQ(window.min_width, 380);
    EXPECT_EQ(window.min_height, 500);
    EXPECT_TRUE(window.centered);
    // main_window leaves resizable and private_browsing alone, so these two lines check the
    // defaults of the window type.
    EXPECT_TRUE(window.resizable);
    EXPECT_FALSE(window.private_browsing);
}

TEST(BuildContext, CarriesTheNameVersionAndIdentifier) {
    const auto context = build_context(generated::front_end_descriptor());
    EXPECT_EQ(context.config.product_name, "Zahlenhain");
    EXPECT_EQ(context.config.version, "0.1.0");
    // Length and ending together pin the identifier: 3 characters for "de.", 9 for "mathlern." and
    // 10 for "zahlenhain" make 22.
    EXPECT_EQ(context.config.identifier.size(), 22u);
    EXPECT_TRUE(context.config.identifier.ends_with(".zahlenhain"));
    EXPECT_EQ(context.package.description, "Zahlenhain: Lernhilfe Mathematische Grundlagen");
    EXPECT_EQ(context.package.package_name, "zahlenhain");
    EXPECT_EQ(context.package.version.minor, 1u);
    // Holds for the default development address; a build that overrides the macro with another
    // port fails here.
    EXPECT_EQ(context.config.build.dev_server.port, 5173);
    EXPECT_EQ(context.config.build.front_end_dist, "../build");
    EXPECT_EQ(context.config.bundle.icons.size(), 5u);
    EXPECT_FALSE(context.default_window_icon_png.empty());
    EXPECT_NE(context.assets, nullptr);
}

TEST(BuildContext, HoldsTheNineDirectivesOfThePolicy) {
    const auto context = build_context(generated::front_end_descriptor());
    // Has to hold before the policy is dereferenced below.
    ASSERT_TRUE(context.config.security.csp.has_value());
    // ElementsAre compares order as well as content, so the directives must come out sorted by
    // name as listed.
    EXPECT_THAT(*context.config.security.csp,
                ElementsAre(Pair("connect-src", "'self' ipc: http://ipc.localhost ws: wss: blob:"),
                            Pair("default-src", "'self' ipc: http://ipc.localhost"),
                            Pair("font-src", "'self' data:"), Pair("frame-src", "'none'"),
                            Pair("img-src", "'self' data: blob:"), Pair("object-src", "'none'"),
                            Pair("script-src", "'self' 'wasm-unsafe-eval'"),
                            Pair("style-src", "'self' 'unsafe-inline'"),
                            Pair("worker-src", "'self' blob:")));
    // build_context sets neither switch, so both checks cover defaults.
    EXPECT_FALSE(context.config.security.freeze_prototype);
    EXPECT_FALSE(context.config.security.asset_protocol);
}

TEST(ContextThread, BuildsTheContextOnAThreadOfItsOwn) {
    // The lengths catch any edit that adds or drops characters in the two fixed texts.
    EXPECT_EQ(context_thread_name.size(), 32u);
    EXPECT_EQ(context_failed_line.size(), 55u);
    EXPECT_EQ(context_failed_line.back(), '\n');
    const auto context = build_context_on_thread(generated::front_end_descriptor());
    // An empty result means the thread reported a failure, and there is no context to look into.
    ASSERT_TRUE(context.has_value());
    EXPECT_EQ(context->config.product_name, "Zahlenhain");
}

} // namespace
} // namespace zahlenhain
