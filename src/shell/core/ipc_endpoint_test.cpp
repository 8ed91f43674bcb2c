/*
 * Exercises the endpoint's checks and answers, the message-channel fallback, the call ledger and
 * origin_of. The refusal tests start from a well-formed request built by post, spoil a part of it
 * and compare the exact text, so rewording a refusal in the endpoint fails here too. The fixture
 * builds a new endpoint for each test, so call ids recorded in one test are unknown in the next.
 * Its dispatcher knows just the app plugin, which leaves some allowed commands without a handler
 * on purpose.
 */
#include "app_plugin.hpp"
#include "base64.hpp"
#include "ipc_endpoint.hpp"
#include "permission_table.hpp"

#include <array>
#include <gtest/gtest.h>
#include <tuple>

namespace zahlenhain::shell {
namespace {

constexpr std::string_view origin = "zahlenhain://localhost";
// Twenty characters, the length of a drawn key, so that wrong keys of equal length reach the byte
// comparison.
constexpr std::string_view key = "0123456789abcdefghij";

constexpr std::array<command_grant, 1> to_main{{{execution_context::local, "main"}}};
// "plugin:fs|size" is left out on purpose: the tests use it as the command that is not allowed.
constexpr std::array<allowed_command, 4> allowed{{
    {"plugin:app|name", to_main},
    {"plugin:fs|read_file", to_main},
    {"plugin:fs|watch", to_main},
    {"plugin:fs|write_file", to_main},
}};
constexpr permission_table table{allowed, {}, {}};

// The command must come percent-encoded, as it goes straight into the address: "%3A" is ":" and
// "%7C" is "|". Tests change headers by position, so the order key, Content-Type, Origin has to
// stay.
ipc_request post(std::string command, std::string body = "{}") {
    ipc_request request;
    request.method = "POST";
    request.url = "ipc://localhost/" + command;
    request.headers = {{"Zahlenhain-Invoke-Key", std::string(key)},
                       {"Content-Type", "application/json"},
                       {"Origin", std::string(origin)}};
    request.body = std::move(body);
    request.page_origin = std::string(origin);
    request.window_label = "main";
    return request;
}

class IpcEndpoint : public ::testing::Test {
protected:
    IpcEndpoint() : endpoint_(std::string(key), std::string(origin), table) {
        dispatcher_.add(std::make_unique<app_plugin>(app_info{"Zahlenhain", "0.1.0", "de.x", {}}));
    }

    // The refusal text, or "passed" when the call got through the checks.
    std::string refusal(const ipc_request& request) {
        // A request that passes with a call id leaves that id recorded in endpoint_, so asking
        // twice can give two different texts.
        auto call = endpoint_.check(request);
        return call.ok() ? "passed" : call.failure().message;
    }

    ipc_endpoint endpoint_;
    dispatcher dispatcher_;
};

// Each request breaks one check, except wrong_key_unlisted, which breaks two to show which of them
// answers first.
TEST_F(IpcEndpoint, ChecksInOrderAndRefusesWithTheirTexts) {
    auto get = post("plugin%3Aapp%7Cname");
    get.method = "GET";
    auto bad_url = post("plugin%3Aapp%7Cname");
    bad_url.url = "ipc://elsewhere/plugin%3Aapp%7Cname";
    // The address ends right after the slash, so there is no command to decode.
    auto no_command = post("");
    auto no_key = post("plugin%3Aapp%7Cname");
    no_key.headers.erase(no_key.headers.begin());
    auto wrong_key = post("plugin%3Aapp%7Cname");
    // Same length as the real key with only the last character changed, so the comparison has to
    // reach the end to notice.
    wrong_key.headers[0].second = "0123456789abcdefghiX";
    auto wrong_key_unlisted = post("plugin%3Afs%7Csize");
    // Both the key and the command are bad. The key's refusal must win, or the answer would reveal
    // which commands are listed.
    wrong_key_unlisted.headers[0].second = "nope";
    auto foreign_page = post("plugin%3Aapp%7Cname");
    // The Origin header still names the app here, which shows that a good header does not make up
    // for a foreign page.
    foreign_page.page_origin = "https://example.org";
    auto forged_origin = post("plugin%3Aapp%7Cname");
    // The reverse case: the page is the app's own, but the header disagrees with it.
    forged_origin.headers[2].second = "https://example.org";
    auto other_window = post("plugin%3Aapp%7Cname");
    // The grants name the window "main", so the same call from another label is denied.
    other_window.window_label = "zweites";
    auto bad_json = post("plugin%3Aapp%7Cname", "{nope");

    const std::vector<std::pair<ipc_request, std::string>> cases{
        {get, "only POST and OPTIONS are allowed"},
        {bad_url, "invalid IPC request URL"},
        {no_command, "invalid IPC request URL"},
        {no_key, "missing Zahlenhain-Invoke-Key header"},
        {wrong_key, "invalid invoke key"},
        {wrong_key_unlisted, "invalid invoke key"},
        {foreign_page, "Command plugin:app|name not allowed by ACL"},
        {forged_origin, "Command plugin:app|name not allowed by ACL"},
        {other_window, "Command plugin:app|name not allowed by ACL"},
        {post("plugin%3Afs%7Csize"), "Command plugin:fs|size not allowed by ACL"},
        {bad_json, "invalid JSON arguments for command plugin:app|name"},
        {post("plugin%3Aapp%7Cname"), "passed"},
    };
    // The cases can share one endpoint because they carry no call id, so none affects a later one.
    for (const auto& [request, text] : cases) {
        EXPECT_EQ(refusal(request), text) << request.url;
    }
}

// Looks for both the expected and the given key, since either one in a refusal would hand key text
// back to the page.
TEST_F(IpcEndpoint, NeverEchoesTheKey) {
    auto wrong_key = post("plugin%3Aapp%7Cname");
    wrong_key.headers[0].second = "0123456789abcdefghiX";
    // std::get throws if receive lets the call through, so a passed check fails the test here.
    const auto answer = std::get<http_response>(endpoint_.receive(wrong_key));
    EXPECT_EQ(answer.body.find(key), std::string::npos);
    EXPECT_EQ(answer.body.find("0123456789abcdefghiX"), std::string::npos);
}

// Even a refusal needs the CORS headers, or the page's script could not read the status and
// message.
TEST_F(IpcEndpoint, AnswersRefusalsAsErrorsWithCorsHeaders) {
    const auto answer = std::get<http_response>(endpoint_.receive(post("plugin%3Afs%7Csize")));
    EXPECT_EQ(answer.header("Zahlenhain-Status"), "error");
    EXPECT_EQ(answer.body, "Command plugin:fs|size not allowed by ACL");
    EXPECT_EQ(answer.header("Access-Control-Allow-Origin"), origin);
    EXPECT_EQ(answer.header("Access-Control-Expose-Headers"), "Zahlenhain-Status");
}

TEST_F(IpcEndpoint, AnswersThePreflight) {
    auto options = post("plugin%3Aapp%7Cname");
    options.method = "OPTIONS";
    const auto answer = std::get<http_response>(endpoint_.receive(options));
    EXPECT_EQ(answer.status, 204);
    EXPECT_EQ(answer.header("Access-Control-Allow-Origin"), origin);
}

// Follows a call through check, dispatch and answer, then shows that permission and handler are
// separate: a listed command can still end in not_found.
TEST_F(IpcEndpoint, DispatchesAllowedCommandsAndReportsThoseWithoutHandler) {
    const auto name = endpoint_.answer(
        dispatcher_.dispatch(endpoint_.check(post("plugin%3Aapp%7Cname")).value()));
    EXPECT_EQ(name.header("Zahlenhain-Status"), "ok");
    EXPECT_EQ(name.header("Content-Type"), "application/json");
    // The body is JSON, so a string answer keeps its quotes.
    EXPECT_EQ(name.body, "\"Zahlenhain\"");

    // The table allows watch, so check passes and the failure comes from the dispatcher.
    const auto watch = dispatcher_.dispatch(endpoint_.check(post("plugin%3Afs%7Cwatch")).value());
    ASSERT_FALSE(watch.ok());
    EXPECT_EQ(watch.failure().code, error_code::not_found);
    EXPECT_EQ(watch.failure().message, "Command plugin:fs|watch not found");
}

TEST_F(IpcEndpoint, CarriesRawBodiesAndAnswers) {
    // The length is given explicitly, because a string built from the literal alone would end at
    // its leading zero byte.
    auto raw = post("plugin%3Afs%7Cwrite_file", std::string("\0\1\2", 3));
    // Position 1 is the Content-Type set by post; changing it sends the body down the raw path
    // instead of the JSON parser.
    raw.headers[1].second = "application/octet-stream";
    raw.headers.emplace_back("path", "dokumente%2Fa.pdf");
    const auto call = endpoint_.check(raw);
    ASSERT_TRUE(call.ok());
    EXPECT_EQ(call.value().raw_body, std::string("\0\1\2", 3));
    // Sent as "path" and asked for as "PATH", since header names compare without regard to case.
    EXPECT_EQ(call.value().header("PATH"), "dokumente%2Fa.pdf");

    const auto answer = endpoint_.answer(invoke_payload::of_bytes("\xFF\x00"));
    EXPECT_EQ(answer.header("Content-Type"), "application/octet-stream");
}

// Sends a post through request_from_message and then check, and expects the same raw bytes as from
// a direct request.
TEST_F(IpcEndpoint, TheMessageChannelPassesTheSameChecks) {
    const std::string message = R"({"command":"plugin:fs|write_file","key":")" + std::string(key) +
                                R"(","headers":{"path":"dokumente%2Fa.pdf"},"bytes":")" +
                                base64_encode(std::string("\0\1\2", 3)) + "\"}";
    auto request = endpoint_.request_from_message(message, std::string(origin), "main");
    ASSERT_TRUE(request.ok());
    const auto call = endpoint_.check(request.value());
    ASSERT_TRUE(call.ok());
    EXPECT_EQ(call.value().raw_body, std::string("\0\1\2", 3));

    // Rebuilding the request succeeds without a key; the refusal comes from check.
    auto keyless = endpoint_.request_from_message(R"({"command":"plugin:app|name","args":{}})",
                                                  std::string(origin), "main");
    EXPECT_EQ(refusal(keyless.value()), "missing Zahlenhain-Invoke-Key header");

    // The JSON library keeps object keys sorted, so "error" and "bytes" stand before "status"
    // whatever the order of assignment.
    EXPECT_EQ(ipc_endpoint::message_reply(fail(error_code::not_found, "Command x not found")),
              R"({"error":"Command x not found","status":"error"})");
    EXPECT_EQ(ipc_endpoint::message_reply(invoke_payload::of_bytes("ab")),
              R"({"bytes":"YWI=","status":"ok"})");
}

// The bridge retries a call the web view refused through the message channel; the refused request
// may have reached the host before, so its id lets the call run once.
TEST_F(IpcEndpoint, RunsACallIdOnceWhicheverWayItArrives) {
    const std::string first = "0123456789abcdef0123456789abcdef";
    const std::string second = "fedcba9876543210fedcba9876543210";
    // Takes the request by value, so each use adds the id to its own copy.
    const auto with_id = [](ipc_request request, const std::string& id) {
        request.headers.emplace_back("Zahlenhain-Call-Id", id);
        return request;
    };
    const auto message = [&](const std::string& id) {
        return endpoint_
            .request_from_message(R"({"command":"plugin:app|name","key":")" + std::string(key) +
                                      R"(","headers":{"Zahlenhain-Call-Id":")" + id +
                                      R"("},"args":{}})",
                                  std::string(origin), "main")
            .value();
    };
    // Carries the second id with a wrong key, to be refused before the ledger is asked.
    auto refused_first = with_id(post("plugin%3Aapp%7Cname"), second);
    refused_first.headers[0].second = "0123456789abcdefghiX";

    // The first id arrives directly, then as a message, then directly again; just the first
    // arrival passes.
    EXPECT_EQ(refusal(with_id(post("plugin%3Aapp%7Cname"), first)), "passed");
    EXPECT_EQ(refusal(message(first)), "IPC call refused: call " + first + " was already received");
    EXPECT_EQ(refusal(with_id(post("plugin%3Aapp%7Cname"), first)),
              "IPC call refused: call " + first + " was already received");
    // A refusal by the checks runs nothing, so it does not use the id up.
    EXPECT_EQ(refusal(refused_first), "invalid invoke key");
    // Passes because the refusal above came before the id was recorded.
    EXPECT_EQ(refusal(message(second)), "passed");
    // Too short, upper-case digits, 31 digits instead of 32, and empty. An empty header is still
    // present and so is refused, unlike one that is absent.
    for (const std::string broken :
         {"xyz", "0123456789ABCDEF0123456789abcdef", "0123456789abcdef0123456789abcde", ""}) {
        EXPECT_EQ(refusal(message(broken)), "invalid Zahlenhain-Call-Id header") << broken;
    }
    // Calls without an id are not tracked.
    EXPECT_EQ(refusal(post("plugin%3Aapp%7Cname")), "passed");
    // The same request passes again because check asks the ledger only when the header is there.
    EXPECT_EQ(refusal(post("plugin%3Aapp%7Cname")), "passed");
}

// Times are passed in, so the test moves the clock forward without waiting.
TEST(CallLedger, RemembersAnIdForItsMemoryAndBoundsItsCount) {
    call_ledger ledger;
    const auto start = call_ledger::clock::time_point{};
    EXPECT_TRUE(ledger.first_arrival("a", start));
    // The limit is inclusive: exactly one memory span later the id is still known. One second more
    // and it is new again, so the refused arrival in between did not extend its stay.
    EXPECT_FALSE(ledger.first_arrival("a", start + call_ledger::memory));
    EXPECT_TRUE(ledger.first_arrival("a", start + call_ledger::memory + std::chrono::seconds(1)));

    // Far enough ahead that the entry for "a" has expired and does not count towards the bound.
    const auto later = start + 10 * call_ledger::memory;
    for (std::size_t i = 0; i < call_ledger::max_ids; ++i) {
        EXPECT_TRUE(ledger.first_arrival(std::to_string(i), later));
    }
    // The newest id is still known with the ledger exactly full, so reaching the bound alone does
    // not drop it.
    EXPECT_FALSE(ledger.first_arrival(std::to_string(call_ledger::max_ids - 1), later));
    // Past the bound the oldest id gives way.
    EXPECT_TRUE(ledger.first_arrival("one more", later));
    // "0" was the first id put in, so it made room for "one more" and now counts as new.
    EXPECT_TRUE(ledger.first_arrival("0", later));
}

// Any page the view shows can post to the handler, with or without the key: everything that
// could hurt is refused on the text, before a parser or printer recurses into it.
TEST_F(IpcEndpoint, RefusesForeignLargeOrDeepMessagesBeforeParsing) {
    // Well-formed and with the right key, so the page's origin is the one thing left to refuse it
    // for.
    const std::string call = R"({"command":"plugin:app|name","key":")" + std::string(key) + "\"}";
    const std::string nested = std::string(200000, '[') + std::string(200000, ']');
    // The outer object adds a level to the 65 arrays, which makes 66 against a limit of 64.
    const std::string deep_args = R"({"command":"plugin:app|name","args":)" + std::string(65, '[') +
                                  std::string(65, ']') + "}";
    std::string large = R"({"command":"plugin:app|name","bytes":")";
    // One byte over the limit. The string is never closed, so the size refusal also shows that the
    // text was not parsed first.
    large.resize(max_message_bytes + 1, 'A');
    // "data:" and the empty string stand for pages without a usual origin. "[1,2]" is valid JSON
    // within the limits, refused because a post must be an object.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {call, "https://x.org", "IPC message refused: not from the app's own origin"},
        {call, "data:", "IPC message refused: not from the app's own origin"},
        {call, "", "IPC message refused: not from the app's own origin"},
        {nested, std::string(origin), "IPC message refused: nested deeper than 64 levels"},
        {deep_args, std::string(origin), "IPC message refused: nested deeper than 64 levels"},
        {large, std::string(origin), "IPC message refused: larger than 134217728 bytes"},
        {"[1,2]", std::string(origin), "invalid IPC message"},
    };
    for (const auto& [message, page, text] : cases) {
        auto request = endpoint_.request_from_message(message, page, "main");
        ASSERT_FALSE(request.ok()) << text;
        EXPECT_EQ(request.failure().code, error_code::invalid_request);
        EXPECT_EQ(request.failure().message, text);
    }
    // A string full of brackets is no nesting.
    const std::string brackets = R"({"command":"plugin:app|name","key":")" + std::string(key) +
                                 R"(","args":{"path":"[[[[\"[[[["}})";
    EXPECT_TRUE(endpoint_.request_from_message(brackets, std::string(origin), "main").ok());

    // A direct request does not pass through request_from_message, so check has to measure the
    // depth of its body itself.
    const std::string deep_body = "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_EQ(refusal(post("plugin%3Aapp%7Cname", deep_body)),
              "invalid JSON arguments for command plugin:app|name: nested deeper than 64 levels");
}

// The origin ends at the first "/", "?" or "#" after the host, and the port stays. "about:blank"
// has no "://" and gives an empty string.
TEST(OriginOf, TakesSchemeHostAndPort) {
    EXPECT_EQ(origin_of("zahlenhain://localhost/index.html"), "zahlenhain://localhost");
    EXPECT_EQ(origin_of("http://127.0.0.1:8080?x"), "http://127.0.0.1:8080");
    EXPECT_EQ(origin_of("about:blank"), "");
}

} // namespace
} // namespace zahlenhain::shell
