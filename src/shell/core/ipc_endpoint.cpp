/*
 * Turns bridge requests into checked calls, and the outcomes of calls into answers, for two
 * transports. For an HTTP-style request, receive answers a pre-flight itself and hands the rest to
 * check. A message-channel post is first rebuilt by request_from_message as the same kind of
 * request, so check applies to both alike. Outcomes go back through answer or message_reply. The
 * call ledger is the one member that changes between calls, and check touches it last.
 */
#include "ipc_endpoint.hpp"

#include "base64.hpp"
#include "invoke_key.hpp"
#include "json_limits.hpp"
#include "percent_encoding.hpp"
#include "text.hpp"

namespace zahlenhain::shell {

namespace {

constexpr std::string_view raw_body_type = "application/octet-stream";

error refuse(std::string message) {
    return fail(error_code::invalid_request, std::move(message));
}

// Upper-case digits are refused, so an id has one accepted spelling and a retry cannot arrive as a
// different text.
bool is_call_id(std::string_view id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Parameters are cut off first, so "application/octet-stream; x=1" still counts as raw. Without a
// Content-Type the body is taken as JSON.
bool is_raw(const header_list& headers) {
    const auto type = find_header(headers, "Content-Type");
    return type && equals_ignoring_case(type->substr(0, type->find(';')), raw_body_type);
}

} // namespace

// The table is held by reference, so it must outlive the endpoint.
ipc_endpoint::ipc_endpoint(std::string invoke_key, std::string app_origin,
                           const permission_table& table)
    : invoke_key_(std::move(invoke_key)), app_origin_(std::move(app_origin)), table_(table) {}

result<invoke_call> ipc_endpoint::check(ipc_request request) {
    if (request.method != "POST") {
        return refuse("only POST and OPTIONS are allowed");
    }
    const std::string prefix = std::string(ipc_origin) + "/";
    const std::string_view url = request.url;
    // The query and fragment go before decoding: a bare "?" ends the command, while an encoded
    // "%3F" stays part of it.
    const std::string_view encoded = url.substr(0, url.find_first_of("?#"));
    if (encoded.substr(0, prefix.size()) != prefix || encoded.size() == prefix.size()) {
        return refuse("invalid IPC request URL");
    }
    auto command = percent_decode_utf8(encoded.substr(prefix.size()));
    // Tested on the decoded text, so "%2F" cannot bring a slash into a command name.
    if (!command.ok() || command.value().find('/') != std::string::npos) {
        return refuse("invalid IPC request URL");
    }
    // The key is tested before the permission table, so a caller without it gets the same answer
    // for listed and unlisted commands.
    const auto key = find_header(request.headers, invoke_key_header);
    if (!key) {
        return refuse("missing " + std::string(invoke_key_header) + " header");
    }
    if (!invoke_key_matches(invoke_key_, *key)) {
        return fail(error_code::invalid_key, "invalid invoke key");
    }
    // The web view's own page decides; an Origin header, when sent, must agree with it.
    const auto origin_header = find_header(request.headers, "Origin");
    // A foreign origin is not refused here. It makes the call non-local, and the table decides
    // whether such a call may run.
    const bool local =
        request.page_origin == app_origin_ && (!origin_header || *origin_header == app_origin_);
    if (auto allowed = check_permission(table_, command.value(), {request.window_label, local});
        !allowed.ok()) {
        return allowed.failure();
    }

    // The request is taken apart only now, because the checks above still read its headers and
    // label.
    invoke_call call;
    call.command = std::move(command).value();
    call.headers = std::move(request.headers);
    call.window_label = std::move(request.window_label);
    // A raw body skips the JSON checks. An empty body that is not raw leaves args as the empty
    // object it starts as.
    if (is_raw(call.headers)) {
        call.raw_body = std::move(request.body);
    } else if (!request.body.empty()) {
        if (json_depth(request.body) > max_json_depth) {
            return refuse("invalid JSON arguments for command " + call.command +
                          ": nested deeper than " + std::to_string(max_json_depth) + " levels");
        }
        // With exceptions off, broken text yields a discarded value instead of a throw. Valid JSON
        // such as "[1]" is refused as well, since args must be an object.
        call.args = nlohmann::json::parse(request.body, nullptr, false);
        if (call.args.is_discarded() || !call.args.is_object()) {
            return refuse("invalid JSON arguments for command " + call.command);
        }
    }
    // Last, so that only a call about to run is remembered.
    if (const auto id = call.header(call_id_header)) {
        if (!is_call_id(*id)) {
            return refuse("invalid " + std::string(call_id_header) + " header");
        }
        // Asking also records the id, so a check that can refuse must stand above this line;
        // otherwise the retry of a refused call would be turned away although nothing ran.
        if (!calls_.first_arrival(*id)) {
            return refuse("IPC call refused: call " + *id + " was already received");
        }
    }
    return call;
}

std::variant<http_response, invoke_call> ipc_endpoint::receive(ipc_request request) {
    // Browsers send the pre-flight without the custom headers themselves, so it must be answered
    // before the key is asked for.
    if (request.method == "OPTIONS") {
        return preflight();
    }
    auto call = check(std::move(request));
    if (!call.ok()) {
        return answer(call.failure());
    }
    return std::move(call).value();
}

// Browsers hide custom response headers from cross-origin scripts unless they are exposed, and the
// status header is what tells an error from a result.
void ipc_endpoint::add_cors(http_response& response) const {
    response.headers.emplace_back("Access-Control-Allow-Origin", app_origin_);
    response.headers.emplace_back("Access-Control-Expose-Headers", std::string(status_header));
}

http_response ipc_endpoint::preflight() const {
    http_response response;
    response.status = 204;
    add_cors(response);
    response.headers.emplace_back("Access-Control-Allow-Methods", "POST, OPTIONS");
    response.headers.emplace_back("Access-Control-Allow-Headers", "*");
    return response;
}

// The HTTP status stays 200 even for an error. The status header carries the outcome, and the body
// of an error is its plain message.
http_response ipc_endpoint::answer(invoke_result outcome) const {
    http_response response;
    add_cors(response);
    if (!outcome.ok()) {
        response.headers.emplace_back(std::string(status_header), "error");
        response.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
        response.body = outcome.failure().message;
        return response;
    }
    response.headers.emplace_back(std::string(status_header), "ok");
    auto& payload = outcome.value();
    // Presence decides, not length, so an empty file is still answered as bytes.
    if (payload.bytes) {
        response.headers.emplace_back("Content-Type", std::string(raw_body_type));
        response.body = std::move(*payload.bytes);
    } else {
        response.headers.emplace_back("Content-Type", "application/json");
        response.body = payload.json.dump();
    }
    return response;
}

result<ipc_request> ipc_endpoint::request_from_message(std::string_view message,
                                                       std::string page_origin,
                                                       std::string window_label) const {
    // The message handler hears every page the view shows; only the app's own may talk.
    if (page_origin != app_origin_) {
        return refuse("IPC message refused: not from the app's own origin");
    }
    if (message.size() > max_message_bytes) {
        return refuse("IPC message refused: larger than " + std::to_string(max_message_bytes) +
                      " bytes");
    }
    if (json_depth(message) > max_json_depth) {
        return refuse("IPC message refused: nested deeper than " + std::to_string(max_json_depth) +
                      " levels");
    }
    const auto post = nlohmann::json::parse(message, nullptr, false);
    if (post.is_discarded() || !post.is_object() || !post.contains("command") ||
        !post["command"].is_string()) {
        return refuse("invalid IPC message");
    }
    ipc_request request;
    request.method = "POST";
    // Encoded because check decodes it again; a "%" or "?" in the name would otherwise be read as
    // an escape or the start of a query.
    request.url =
        std::string(ipc_origin) + "/" + percent_encode(post["command"].get<std::string>());
    request.page_origin = std::move(page_origin);
    request.window_label = std::move(window_label);
    // Added ahead of the post's own headers, because lookups take the first match. A missing key
    // is no error here, as check tests for it.
    if (post.contains("key") && post["key"].is_string()) {
        request.headers.emplace_back(std::string(invoke_key_header),
                                     post["key"].get<std::string>());
    }
    if (post.contains("headers") && post["headers"].is_object()) {
        for (const auto& [name, value] : post["headers"].items()) {
            if (value.is_string()) {
                request.headers.emplace_back(name, value.get<std::string>());
            }
        }
    }
    // Bytes win when a post has both bytes and args.
    if (post.contains("bytes") && post["bytes"].is_string()) {
        auto bytes = base64_decode(post["bytes"].get<std::string>());
        if (!bytes.ok()) {
            return refuse("invalid IPC message");
        }
        request.headers.emplace_back("Content-Type", std::string(raw_body_type));
        request.body = std::move(bytes).value();
    } else if (post.contains("args")) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = post["args"].dump();
    }
    return request;
}

// The page reads "status" first; beside it stands exactly one of "error", "bytes" or "json".
std::string ipc_endpoint::message_reply(const invoke_result& outcome) {
    nlohmann::json reply;
    if (!outcome.ok()) {
        reply["status"] = "error";
        reply["error"] = outcome.failure().message;
    } else if (outcome.value().bytes) {
        reply["status"] = "ok";
        reply["bytes"] = base64_encode(*outcome.value().bytes);
    } else {
        reply["status"] = "ok";
        reply["json"] = outcome.value().json;
    }
    return reply.dump();
}

} // namespace zahlenhain::shell
