/*
 * Drives a secret_plugin through handle() the way a page's invoke call would, with its storage
 * replaced by one held in memory. The fixture owns the kept text and the failure switch, and the
 * store reaches both through pointers. A test can therefore break the storage, or look into it,
 * behind the plugin's back.
 */
#include "secret_plugin.hpp"

#include <gtest/gtest.h>

namespace zahlenhain::shell {
namespace {

// The protected storage in memory, with a switch that makes it fail as a locked keyring does.
struct memory_store final : secret_store {
    // The overrides are const and the plugin owns the store, so the state lives outside and is
    // reached by pointer. That lets the const methods change it and the fixture still see it.
    std::optional<std::string>* kept;
    bool* unavailable;

    memory_store(std::optional<std::string>* kept_in, bool* unavailable_in)
        : kept(kept_in), unavailable(unavailable_in) {}

    result<std::optional<std::string>> load() const override {
        if (*unavailable) {
            return fail(error_code::io_error, "protected storage unavailable: locked");
        }
        return *kept;
    }
    status store(const std::string& secret) const override {
        if (*unavailable) {
            return fail(error_code::io_error, "protected storage unavailable: locked");
        }
        *kept = secret;
        return none{};
    }
    status clear() const override {
        kept->reset();
        return none{};
    }
};

class SecretPlugin : public ::testing::Test {
protected:
    // Passes the bare command to handle() and the prefixed name inside the call. An empty answer,
    // meaning the plugin does not know the command, becomes a not_found failure, so tests deal
    // with one result type.
    invoke_result call(std::string_view command, nlohmann::json args = nlohmann::json::object()) {
        invoke_call made;
        made.command = "plugin:secret|" + std::string(command);
        made.args = std::move(args);
        auto handled = plugin_.handle(command, made);
        if (!handled) {
            return fail(error_code::not_found, "unhandled");
        }
        return std::move(*handled);
    }

    // Declared before plugin_, as is the switch: members are destroyed in reverse order, so the
    // store's pointers stay valid for as long as the plugin lives.
    std::optional<std::string> kept_;
    bool unavailable_ = false;
    secret_plugin plugin_{std::make_unique<memory_store>(&kept_, &unavailable_)};
};

TEST_F(SecretPlugin, StoresLoadsAndClearsOneText) {
    EXPECT_TRUE(call("load").value().json.is_null());
    const std::string pair =
        R"({"url":"wss://lernen.example.org/rpc","access":"eyJ.a","refresh":"r"})";
    ASSERT_TRUE(call("store", {{"value", pair}}).ok());
    EXPECT_EQ(call("load").value().json, pair);
    ASSERT_TRUE(call("clear").ok());
    EXPECT_TRUE(call("load").value().json.is_null());
    EXPECT_TRUE(call("clear").ok());
}

TEST_F(SecretPlugin, RefusesAValueThatIsNoTextWithoutRepeatingIt) {
    const std::string secret = "eyJ.geheim";
    // Missing, wrongly typed, empty and oversized values, then arguments that are no object at
    // all. The last two carry the secret itself, so the search for "geheim" below has something to
    // find if a message quotes its input.
    const std::vector<nlohmann::json> refused{
        nlohmann::json::object(),
        {{"value", 42}},
        {{"value", nullptr}},
        {{"value", ""}},
        {{"value", std::string(max_secret_size + 1, 'x')}},
        nlohmann::json::array({secret}),
        secret,
    };
    for (const auto& args : refused) {
        const auto answer = call("store", args);
        ASSERT_FALSE(answer.ok()) << args.dump();
        EXPECT_EQ(answer.failure().code, error_code::invalid_argument);
        EXPECT_EQ(answer.failure().message.find("geheim"), std::string::npos);
    }
    EXPECT_FALSE(kept_.has_value());
    // Exactly max_secret_size is still accepted and one more is refused above, which pins the
    // limit as inclusive.
    EXPECT_TRUE(call("store", {{"value", std::string(max_secret_size, 'x')}}).ok());
}

TEST_F(SecretPlugin, PassesOnTheStorageFailureAndTakesNoOtherCommand) {
    unavailable_ = true;
    EXPECT_EQ(call("store", {{"value", "eyJ.a"}}).failure().message,
              "protected storage unavailable: locked");
    EXPECT_FALSE(call("load").ok());
    invoke_call other;
    // Calls handle() directly, because call() would turn the empty answer into a failure and hide
    // the difference between "not my command" and "command failed".
    EXPECT_FALSE(plugin_.handle("list", other).has_value());
}

} // namespace
} // namespace zahlenhain::shell
