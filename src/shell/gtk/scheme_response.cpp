#include "scheme_response.hpp"

#include "gobject_handle.hpp"

#include <gio/gio.h>
#include <libsoup/soup.h>
#include <memory>

namespace zahlenhain::shell::gtk {

namespace {

// A body cut short by a read error is refused: written to a file, it would pass for the whole.
result<std::string> read_body(WebKitURISchemeRequest* request) {
    std::string body;
    object_handle<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
    if (!stream) {
        return body;
    }
    char block[65536];
    while (true) {
        GError* raw_failure = nullptr;
        const gssize got =
            g_input_stream_read(stream.get(), block, sizeof block, nullptr, &raw_failure);
        const error_handle failure(raw_failure);
        if (got < 0) {
            return fail(error_code::io_error,
                        std::string("cannot read request body: ") +
                            (failure ? failure.get()->message : "unknown error"));
        }
        if (got == 0) {
            return body;
        }
        body.append(block, static_cast<std::size_t>(got));
    }
}

} // namespace

result<ipc_request> read_request(WebKitURISchemeRequest* request, const char* window_label) {
    ipc_request read;
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    read.method = method != nullptr ? method : "GET";
    read.url = webkit_uri_scheme_request_get_uri(request);
    if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
        SoupMessageHeadersIter iter;
        soup_message_headers_iter_init(&iter, headers);
        const char* name = nullptr;
        const char* value = nullptr;
        while (soup_message_headers_iter_next(&iter, &name, &value)) {
            read.headers.emplace_back(name, value);
        }
    }
    auto body = read_body(request);
    if (!body.ok()) {
        return body.failure();
    }
    read.body = std::move(body).value();
    if (WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request)) {
        if (const char* page = webkit_web_view_get_uri(view)) {
            read.page_origin = origin_of(page);
        }
    }
    read.window_label = window_label;
    return read;
}

void finish(WebKitURISchemeRequest* request, http_response response) {
    auto* body = new std::string(std::move(response.body));
    bytes_handle bytes(g_bytes_new_with_free_func(
        body->data(), body->size(), [](gpointer owned) { delete static_cast<std::string*>(owned); },
        body));
    object_handle<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    object_handle<WebKitURISchemeResponse> answer(webkit_uri_scheme_response_new(
        stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get()))));
    webkit_uri_scheme_response_set_status(answer.get(), static_cast<guint>(response.status),
                                          nullptr);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [name, value] : response.headers) {
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    }
    const auto type = response.header("Content-Type");
    if (!type.empty()) {
        webkit_uri_scheme_response_set_content_type(answer.get(), std::string(type).c_str());
    }
    webkit_uri_scheme_response_set_http_headers(answer.get(), headers); // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

void respond_off_main_thread(running_tasks& tasks, WebKitURISchemeRequest* request,
                             std::function<http_response()> work) {
    auto pending = std::make_shared<http_response>();
    auto held = std::make_shared<object_handle<WebKitURISchemeRequest>>(retain(request));
    off_main_thread(
        tasks, [pending, work = std::move(work)] { *pending = work(); },
        [pending, held] {
            finish(held->get(), std::move(*pending));
            // Released here, on the main context, not wherever the task ends.
            held->reset();
        });
}

} // namespace zahlenhain::shell::gtk
