#pragma once
// Conversions between WebKit's custom-scheme requests and the core's request/response model, and
// answering a request from a worker thread.

#include "compat.hpp"
#include "shell/core/http_response.hpp"
#include "shell/core/ipc.hpp"
#include "worker.hpp"

#include <functional>

namespace zahlenhain::shell::gtk {

// Method, address, headers and body of a request, plus the origin of the page in its web view;
// an error when the body cannot be read in full.
result<ipc_request> read_request(WebKitURISchemeRequest* request, const char* window_label);

void finish(WebKitURISchemeRequest* request, http_response response);

// Runs `work` on GLib's worker pool and finishes the request on the main context.
void respond_off_main_thread(running_tasks& tasks, WebKitURISchemeRequest* request,
                             std::function<http_response()> work);

} // namespace zahlenhain::shell::gtk
