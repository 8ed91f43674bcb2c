// Fuzzes the message channel as any page in the view can reach it, key or no key: the post's
// text goes through the size, depth and origin checks, the parser and the bridge checks, and a
// call that passes is dispatched and answered on both channels.
// Invariants: nothing crashes, a foreign page is always refused, and refusals never echo the key
// (beyond a command name in which the caller itself wrote it).

#include "shell/core/app_plugin.hpp"
#include "shell/core/ipc_endpoint.hpp"
#include "shell/core/permission_table.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace zahlenhain::shell;

namespace {

constexpr std::string_view origin = "zahlenhain://localhost";
constexpr std::string_view key = "0123456789abcdefghij";
constexpr std::array<command_grant, 1> to_main{{{execution_context::local, "main"}}};
constexpr std::array<allowed_command, 3> allowed{{
    {"plugin:app|name", to_main},
    {"plugin:app|version", to_main},
    {"plugin:fs|watch", to_main},
}};
constexpr permission_table table{allowed, {}, {}};

struct channel {
    ipc_endpoint endpoint{std::string(key), std::string(origin), table};
    dispatcher commands;
    channel() {
        commands.add(std::make_unique<app_plugin>(app_info{"Zahlenhain", "0.1.0", "de.x", {}}));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static channel box;
    const std::string_view message(reinterpret_cast<const char*>(data), size);

    if (box.endpoint.request_from_message(message, "https://example.org", "main").ok()) {
        std::abort();
    }
    auto request = box.endpoint.request_from_message(message, std::string(origin), "main");
    if (!request.ok()) {
        return 0;
    }
    // A refusal may repeat the command name as the caller wrote it; the key must never appear
    // in it unless the caller wrote the key into that name itself.
    const bool key_in_command = request.value().url.find(key) != std::string::npos;
    auto call = box.endpoint.check(std::move(request).value());
    if (!call.ok()) {
        if (!key_in_command && call.failure().message.find(key) != std::string::npos) {
            std::abort();
        }
        (void)ipc_endpoint::message_reply(call.failure());
        return 0;
    }
    auto outcome = box.commands.dispatch(call.value());
    (void)ipc_endpoint::message_reply(outcome);
    (void)box.endpoint.answer(std::move(outcome));
    return 0;
}
