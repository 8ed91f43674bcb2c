#pragma once
// The bridge's request/answer model, independent of the web view: what a call looks like after
// the transport, and what goes back.

#include "http_response.hpp"
#include "result.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zahlenhain::shell {

inline constexpr std::string_view ipc_origin = "ipc://localhost";
inline constexpr std::string_view invoke_key_header = "Zahlenhain-Invoke-Key";
inline constexpr std::string_view status_header = "Zahlenhain-Status";
// The bridge's id of one call, the same on every way the call is sent: 32 hex digits.
inline constexpr std::string_view call_id_header = "Zahlenhain-Call-Id";

// As received by the ipc scheme (or rebuilt from a message-channel post).
struct ipc_request {
    std::string method;
    std::string url;
    header_list headers;
    std::string body;
    std::string page_origin;  // origin of the page shown in the calling web view
    std::string window_label; // label of the calling window
};

struct invoke_call {
    std::string command;
    nlohmann::json args = nlohmann::json::object();
    std::optional<std::string> raw_body; // set for "application/octet-stream" bodies
    header_list headers;
    std::string window_label;

    std::optional<std::string> header(std::string_view name) const;
};

struct invoke_payload {
    nlohmann::json json;              // used when bytes is empty
    std::optional<std::string> bytes; // a raw binary answer

    static invoke_payload of_json(nlohmann::json value) { return {std::move(value), std::nullopt}; }
    static invoke_payload of_bytes(std::string data) { return {nullptr, std::move(data)}; }
};

using invoke_result = result<invoke_payload>;

std::optional<std::string> find_header(const header_list& headers, std::string_view name);

// "scheme://host[:port]" of an absolute address, or "" when it has none.
std::string origin_of(std::string_view url);

} // namespace zahlenhain::shell
