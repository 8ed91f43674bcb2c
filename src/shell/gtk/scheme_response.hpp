#pragma once
// Conversions between WebKit's custom-scheme requests and the core's request/response model, and
// answering a request from a worker thread.

#include "compat.hpp"
#include "shell/core/http_response.hpp"
#include "shell/core/ipc.hpp"
#include "worker.hpp"

#include <functional>

namespace zahlenhain::shell::gtk {

// Method, address, headers and body of a request, plus the origin of the page in its web view,
// handed to `done` on the main context once the body is in; an error when it cannot be read in
// full. The body is read in blocks without blocking the main loop, straight into the request.
void read_request(WebKitURISchemeRequest* request, const char* window_label,
                  std::function<void(result<ipc_request>)> done);

void finish(WebKitURISchemeRequest* request, http_response response);

// Runs `work` on GLib's worker pool and finishes the request on the main context.
void respond_off_main_thread(running_tasks& tasks, WebKitURISchemeRequest* request,
                             std::function<http_response()> work);

} // namespace zahlenhain::shell::gtk
