#pragma once
// The checks every bridge call passes before anything runs, in this order: transport, invoke
// key, origin, permission table. A refusal is answered at once and changes nothing.

#include "http_response.hpp"
#include "ipc.hpp"
#include "permission_table.hpp"

#include <string>
#include <variant>

namespace zahlenhain::shell {

class ipc_endpoint {
public:
    ipc_endpoint(std::string invoke_key, std::string app_origin, const permission_table& table);

    // Either the answer to send right away (a refusal or the pre-flight) or a checked call. The
    // request is taken by value: its body, a whole file at times, moves into the call.
    std::variant<http_response, invoke_call> receive(ipc_request request) const;
    result<invoke_call> check(ipc_request request) const;

    http_response answer(const invoke_result& outcome) const;
    http_response preflight() const;

    // The message-channel fallback: the same fields as a JSON post, the answer as JSON with
    // bytes in base64 (typed arrays do not survive that channel).
    result<ipc_request> request_from_message(std::string_view message, std::string page_origin,
                                             std::string window_label) const;
    static std::string message_reply(const invoke_result& outcome);

private:
    void add_cors(http_response& response) const;

    std::string invoke_key_;
    std::string app_origin_;
    const permission_table& table_;
};

} // namespace zahlenhain::shell
