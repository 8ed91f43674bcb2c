/*
 * Translates WebKit's scheme requests into ipc_request values and http_response values back into
 * WebKit responses. A body arrives through a chain of asynchronous reads: read_next_block gives
 * the reader to GLib, on_block_read takes it back, and the chain ends with one call of the
 * callback at the end of the stream or on an error. For answers computed on a worker,
 * respond_off_main_thread keeps the request alive and calls finish on the main context.
 */
#include "scheme_response.hpp"

#include "gobject_handle.hpp"

#include <algorithm>
#include <charconv>
#include <gio/gio.h>
#include <libsoup/soup.h>
#include <memory>
#include <system_error>

namespace zahlenhain::shell::gtk {

namespace {

// Large enough that a document of megabytes takes a few rounds of the loop, small enough that a
// body without a length does not reserve much in advance.
constexpr std::size_t body_block = std::size_t{1} << 20;
// The web view computes a request's length itself; the bound only keeps a wrong one harmless.
constexpr std::size_t max_reserved_body = std::size_t{256} << 20;

// One body being read: the request stays alive and the buffer in place until the last block.
struct body_reader {
    object_handle<WebKitURISchemeRequest> request;
    object_handle<GInputStream> stream;
    ipc_request read;
    // Bytes of the body that hold data; the string is longer than this while a read is under way.
    std::size_t filled = 0;
    std::function<void(result<ipc_request>)> done;
};

void read_next_block(std::unique_ptr<body_reader> reader);

void on_block_read(GObject* source, GAsyncResult* outcome, gpointer data) {
    // Takes back the ownership that read_next_block released, so the reader is freed on every path
    // that starts no further read.
    std::unique_ptr<body_reader> reader(static_cast<body_reader*>(data));
    GError* raw_failure = nullptr;
    const gssize got = g_input_stream_read_finish(G_INPUT_STREAM(source), outcome, &raw_failure);
    const error_handle failure(raw_failure);
    if (got < 0) {
        // A body cut short is refused: written to a file, it would pass for the whole.
        reader->done(
            fail(error_code::io_error, std::string("cannot read request body: ") +
                                           (failure ? failure.get()->message : "unknown error")));
        return;
    }
    // Zero marks the end of the stream. The body still has unused room at its end, which is cut
    // off before it is handed on.
    if (got == 0) {
        reader->read.body.resize(reader->filled);
        auto done = std::move(reader->done);
        done(std::move(reader->read));
        return;
    }
    reader->filled += static_cast<std::size_t>(got);
    read_next_block(std::move(reader));
}

void read_next_block(std::unique_ptr<body_reader> reader) {
    std::string& body = reader->read.body;
    // Every read gets at least one block of room. If the first read into 1,048,576 bytes yields
    // 300,000, the body grows to 1,348,576, which again leaves 1,048,576 free.
    if (body.size() < reader->filled + body_block) {
        body.resize(reader->filled + body_block);
    }
    // Read out before the call below, because the order in which arguments are evaluated is
    // unspecified and reader is null once released.
    GInputStream* stream = reader->stream.get();
    char* into = body.data() + reader->filled;
    const std::size_t room = body.size() - reader->filled;
    // GLib writes straight into the string, so the body must not be resized until on_block_read
    // has run.
    g_input_stream_read_async(stream, into, room, G_PRIORITY_DEFAULT, nullptr, on_block_read,
                              reader.release());
}

// The announced length, when the page's request has one, sizes the buffer once.
std::size_t announced_length(const header_list& headers) {
    const std::string* length = header_value(headers, "Content-Length");
    if (length == nullptr) {
        return 0;
    }
    std::size_t value = 0;
    const auto [end, failure] =
        std::from_chars(length->data(), length->data() + length->size(), value);
    // The entire value has to be a number that fits: "12x" gives 0, and "300000000" is capped at
    // 268,435,456. The result only reserves memory; a longer body is still read in full.
    const bool whole = failure == std::errc() && end == length->data() + length->size();
    return whole ? std::min(value, max_reserved_body) : 0;
}

} // namespace

// Without a body the callback runs before this function returns, otherwise later from the main
// loop, so callers must cope with both.
void read_request(WebKitURISchemeRequest* request, const char* window_label,
                  std::function<void(result<ipc_request>)> done) {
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
    // The origin is taken from the address the view shows, not from a header of the request.
    if (WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request)) {
        if (const char* page = webkit_web_view_get_uri(view)) {
            read.page_origin = origin_of(page);
        }
    }
    read.window_label = window_label;
    // The handle adopts the stream reference returned here; a null stream means the request has no
    // body.
    object_handle<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
    if (!stream) {
        done(std::move(read));
        return;
    }
    read.body.reserve(announced_length(read.headers));
    read_next_block(std::make_unique<body_reader>(
        body_reader{retain(request), std::move(stream), std::move(read), 0, std::move(done)}));
}

void finish(WebKitURISchemeRequest* request, http_response response) {
    // The body moves to the heap and the GBytes frees it, because WebKit may read the stream after
    // this function has returned. The text itself is not copied into GLib's memory.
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
    // The worker only fills this shared response. The request is retained here and finished on the
    // main context, so no worker touches it.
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
