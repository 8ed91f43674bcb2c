#pragma once
// The checks every bridge call passes before anything runs, in this order: transport, invoke
// key, origin, permission table, arguments, and that its call id has not arrived before. A
// refusal is answered at once and changes nothing.

#include "call_ledger.hpp"
#include "http_response.hpp"
#include "ipc.hpp"
#include "permission_table.hpp"

#include <string>
#include <variant>

namespace zahlenhain::shell {

// A message-channel post carries a file as base64: room for a lecture document of 96 MB, and a
// bound on what the page can make the host hold before anything is parsed.
inline constexpr std::size_t max_message_bytes = std::size_t{128} << 20;

class ipc_endpoint {
public:
    ipc_endpoint(std::string invoke_key, std::string app_origin, const permission_table& table);

    // Either the answer to send right away (a refusal or the pre-flight) or a checked call. The
    // request is taken by value: its body, a whole file at times, moves into the call.
    // A call that passes is recorded by its id (when it carries one): the same id arriving again,
    // by either transport, is refused, so a retried call never acts twice.
    std::variant<http_response, invoke_call> receive(ipc_request request);
    result<invoke_call> check(ipc_request request);

    // Takes the outcome whole: the bytes of a read file move into the answer, not copied.
    http_response answer(invoke_result outcome) const;
    http_response preflight() const;

    // The message-channel fallback: the same fields as a JSON post, the answer as JSON with
    // bytes in base64 (typed arrays do not survive that channel). A post from any page but the
    // app's own, one too large or one nested too deeply is refused before it is parsed.
    result<ipc_request> request_from_message(std::string_view message, std::string page_origin,
                                             std::string window_label) const;
    static std::string message_reply(const invoke_result& outcome);

private:
    void add_cors(http_response& response) const;

    std::string invoke_key_;
    std::string app_origin_;
    const permission_table& table_;
    call_ledger calls_;
};

} // namespace zahlenhain::shell
