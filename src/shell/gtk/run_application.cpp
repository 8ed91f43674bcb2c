// The WebKitGTK backend of the application builder: one window per description, the two custom
// schemes, the bridge script and the event loop on the main thread.

#include "backend.hpp"
#include "bridge_script.hpp"
#include "compat.hpp"
#include "gobject_handle.hpp"
#include "main_view_hook.hpp"
#include "scheme_response.hpp"
#include "shell/core/app_plugin.hpp"
#include "shell/core/asset_server.hpp"
#include "shell/core/builder.hpp"
#include "shell/core/ipc_endpoint.hpp"
#include "shell/core/navigation_policy.hpp"
#include "worker.hpp"

#include <filesystem>
#include <gtk/gtk.h>
#include <memory>

namespace zahlenhain::shell {

namespace gtk {
namespace {

namespace fs = std::filesystem;

constexpr const char* app_scheme = "zahlenhain";
// Must begin with app_scheme: requests are routed by the scheme, while the bridge, the asset
// server and the navigation check work with this origin.
constexpr const char* app_origin = "zahlenhain://localhost";
constexpr const char* ipc_scheme = "ipc";

// Owns the state behind the window's callbacks. build() has to succeed before open_windows(),
// which needs the web context and a described window, and both run before the main loop starts.
// Callbacks receive the object's address as plain data, so it is neither copied nor moved.
class gtk_application final : public application {
public:
    // The members initialised after spec_ read from it, and the permission and asset pointers are
    // dereferenced here, so run_application checks both for null beforehand.
    explicit gtk_application(application_spec spec)
        : spec_(std::move(spec)),
          endpoint_(spec_.invoke_key, app_origin, *spec_.context.permissions),
          assets_(*spec_.context.assets, spec_.context.config.security.csp, app_origin,
                  spec_.context.config.security.modify_csp_for_pages) {}

    gtk_application(const gtk_application&) = delete;
    gtk_application& operator=(const gtk_application&) = delete;

    ~gtk_application() override {
        // Pool tasks still running use the table, the plug-ins and the endpoint below.
        tasks_.wait_until_idle();
        // After a closed window only the message handler on content_ is left, since on_destroy has
        // dropped the others. When setup fails the window still exists, and without this loop its
        // signals would call into a destroyed object.
        for (const auto& [object, id] : signals_) {
            g_signal_handler_disconnect(object, id);
        }
    }

    const app_context& context() const noexcept override { return spec_.context; }

    // Prepares all that needs no window: plug-ins, storage, web context and schemes. The empty
    // list is refused first, because main_window() takes front(), which is undefined on an empty
    // vector.
    status build() {
        if (spec_.context.config.windows.empty()) {
            return fail(error_code::invalid_argument, "the context describes no window");
        }
        const fs::path app_data = fs::path(g_get_user_data_dir()) / spec_.context.config.identifier;
        // Each plug-in factory gets the same environment. The data folder is only named here, not
        // created.
        const plugin_environment environment{spec_.context.config.identifier, app_data,
                                             spec_.context.permissions};
        dispatcher_.add(std::make_unique<app_plugin>(spec_.context.info()));
        for (const auto& factory : spec_.plugins) {
            dispatcher_.add(factory(environment));
        }

        // For the identifier "a.b" this is a.b/webview under user_state_dir(), with the cache in
        // a.b/webview/cache. A private window uses neither path: its data manager is ephemeral and
        // writes nothing to disk.
        const fs::path web_data =
            fs::path(user_state_dir()) / spec_.context.config.identifier / "webview";
        const bool private_browsing = main_window().private_browsing;
        object_handle<WebKitWebsiteDataManager> data_manager(
            private_browsing ? webkit_website_data_manager_new_ephemeral()
                             : webkit_website_data_manager_new(
                                   "base-data-directory", web_data.c_str(), "base-cache-directory",
                                   (web_data / "cache").c_str(), nullptr));
        web_context_ = object_handle<WebKitWebContext>(
            webkit_web_context_new_with_website_data_manager(data_manager.get()));
        WebKitSecurityManager* security =
            webkit_web_context_get_security_manager(web_context_.get());
        // A page at app_origin and the ipc scheme are different origins, so the page's fetches to
        // ipc need CORS to be enabled for it. Registering the schemes as secure keeps them from
        // being treated as insecure content.
        for (const char* scheme : {app_scheme, ipc_scheme}) {
            webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
            webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
        }
        // Both handlers get this object as raw data with no destroy callback, so it must stay at
        // its address for as long as the context can deliver requests.
        webkit_web_context_register_uri_scheme(web_context_.get(), app_scheme, on_app_request, this,
                                               nullptr);
        webkit_web_context_register_uri_scheme(web_context_.get(), ipc_scheme, on_ipc_request, this,
                                               nullptr);
        return none{};
    }

    // The order matters: the bridge is in the content manager before the view exists, and the
    // signals and the hook are in place before the load, so the first page already runs under all
    // of them. Setup comes last, and its status decides whether the main loop starts.
    status open_windows() {
        // The one window the context describes; the permission table grants to its label.
        const window_description& description = main_window();
        content_ = object_handle<WebKitUserContentManager>(webkit_user_content_manager_new());
        install_bridge();

        const main_view_hook hook = main_view_hook_of_this_build();
        // The automation flag can only be given at construction, which is why the hook is fetched
        // first. The new view has a floating reference that gtk_container_add() below takes over,
        // so no handle owns it.
        view_ = WEBKIT_WEB_VIEW(
            g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_.get(),
                         "user-content-manager", content_.get(), "is-controlled-by-automation",
                         hook.controlled_by_automation ? TRUE : FALSE, nullptr));
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        GtkWindow* window = GTK_WINDOW(window_);
        gtk_window_set_title(window, description.title.c_str());
        gtk_window_set_default_size(window, description.width, description.height);
        GdkGeometry limits{};
        limits.min_width = description.min_width;
        limits.min_height = description.min_height;
        // The flag tells GTK to read only the two minimum fields; the rest of the zeroed structure
        // is ignored.
        gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
        gtk_window_set_resizable(window, description.resizable ? TRUE : FALSE);
        gtk_window_set_decorated(window, description.decorated ? TRUE : FALSE);
        if (description.centered) {
            gtk_window_set_position(window, GTK_WIN_POS_CENTER);
        }
        set_icon(window);
        gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
        connect(G_OBJECT(window_), "destroy", G_CALLBACK(on_destroy));
        connect(G_OBJECT(view_), "close", G_CALLBACK(on_view_close));
        // Connected ahead of the load so that the first navigation is judged as well.
        connect(G_OBJECT(view_), "decide-policy", G_CALLBACK(on_decide_policy));
        hook.prepare(web_context_.get(), view_);

        const std::string page = std::string(app_origin) + "/" + description.page;
        webkit_web_view_load_uri(view_, page.c_str());
        // A window described as not visible is still created and its page loaded; it is just not
        // shown.
        if (description.visible) {
            gtk_widget_show_all(window_);
        }
        if (description.focused) {
            gtk_widget_grab_focus(GTK_WIDGET(view_));
        }
        return spec_.setup(*this);
    }

private:
    // The one window the shell opens; build() has checked that the context describes it.
    const window_description& main_window() const { return spec_.context.config.windows.front(); }

    // Passes this object as callback data and records the handler id, which the destructor needs
    // for disconnecting. Handlers connected by other means would be missed there.
    void connect(GObject* object, const char* signal, GCallback callback) {
        signals_.emplace_back(object, g_signal_connect(object, signal, callback, this));
    }

    void install_bridge() {
        const std::string source = bridge_script(spec_.invoke_key, app_origin);
        // Only pages of the app's own origin get the bridge and its key.
        const std::string own_pages = std::string(app_origin) + "/*";
        const char* allow[] = {own_pages.c_str(), nullptr};
        // Embedded frames get no bridge, as the script goes into the top frame only. Injection at
        // document start puts window.hostBridge in place before the page's own scripts run.
        WebKitUserScript* script =
            webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
        webkit_user_content_manager_add_script(content_.get(), script);
        // The content manager holds its own reference to the script, so the one from its creation
        // is dropped.
        webkit_user_script_unref(script);
        webkit_user_content_manager_register_script_message_handler_with_reply(
            content_.get(), message_handler_name, nullptr);
        // The part after the colons restricts the signal to this handler's messages. None can
        // arrive between registering and connecting, because no page has been loaded yet.
        const std::string signal =
            std::string("script-message-with-reply-received::") + message_handler_name;
        connect(G_OBJECT(content_.get()), signal.c_str(), G_CALLBACK(on_message));
    }

    void set_icon(GtkWindow* window) const {
        const auto png = spec_.context.default_window_icon_png;
        if (png.empty()) {
            return;
        }
        object_handle<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
        // The whole image goes in with one write. Closing ends the decoding and can itself fail on
        // truncated data, so both calls have to succeed before the picture is used.
        const bool read =
            gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png.data()),
                                    png.size(), nullptr) &&
            gdk_pixbuf_loader_close(loader.get(), nullptr);
        // Without a usable icon the window keeps the theme's default; start-up goes on.
        if (read) {
            // The pixbuf belongs to the loader and is only borrowed; the window takes its own
            // reference before the loader goes away.
            if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader.get())) {
                gtk_window_set_icon(window, icon);
            }
        }
    }

    static void on_app_request(WebKitURISchemeRequest* request, gpointer self) {
        auto* app = static_cast<gtk_application*>(self);
        // The address is copied here on the main thread, so the worker needs only the string and
        // never touches the request.
        std::string url = webkit_uri_scheme_request_get_uri(request);
        respond_off_main_thread(app->tasks_, request,
                                [app, url = std::move(url)] { return app->assets_.serve(url); });
    }

    static void on_ipc_request(WebKitURISchemeRequest* request, gpointer self) {
        auto* app = static_cast<gtk_application*>(self);
        // The extra reference keeps the request alive while its body is read asynchronously. It
        // sits in a shared pointer because std::function needs a copyable callable and
        // object_handle can only be moved.
        auto held = std::make_shared<object_handle<WebKitURISchemeRequest>>(retain(request));
        read_request(
            request, app->main_window().label.c_str(),
            [app, held](result<ipc_request> read) { app->on_ipc_read(*held, std::move(read)); });
    }

    // The body is in: the checks run here, the command on the worker pool.
    void on_ipc_read(object_handle<WebKitURISchemeRequest>& request, result<ipc_request> read) {
        // An unreadable body still gets a response, built from the failure, so the page's request
        // does not stay open.
        if (!read.ok()) {
            finish(request.get(), endpoint_.answer(read.failure()));
            request.reset();
            return;
        }
        auto received = endpoint_.receive(std::move(read).value());
        // receive() returns either a finished response, which is sent at once, or an invoke_call
        // that still has to run. Each path finishes the request exactly once.
        if (auto* immediate = std::get_if<http_response>(&received)) {
            finish(request.get(), std::move(*immediate));
            request.reset();
            return;
        }
        auto call = std::get<invoke_call>(std::move(received));
        // The call is moved into the task, while the endpoint and dispatcher are reached through
        // this object; the destructor waits for the tasks for that reason.
        respond_off_main_thread(tasks_, request.get(), [this, call = std::move(call)] {
            return endpoint_.answer(dispatcher_.dispatch(call));
        });
        // respond_off_main_thread has taken its own reference by now. Dropping this one here keeps
        // the release on the main context, however long the callback's copies live.
        request.reset();
    }

    // The fallback channel: the same checks, the answer as a JSON text.
    static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                               WebKitScriptMessageReply* reply, gpointer self) {
        auto* app = static_cast<gtk_application*>(self);
        // The bridge posts a string; converting anything else would run the page's own
        // toString, which can recurse without end.
        text_handle text(jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr);
        const char* uri = webkit_web_view_get_uri(app->view_);
        // A message that is not a string goes in as empty text, and a view without an address as
        // an empty origin, so both are judged by the endpoint like any other message.
        auto request = app->endpoint_.request_from_message(
            text ? text.get() : "", uri != nullptr ? origin_of(uri) : "", app->main_window().label);
        // A request that could not be formed skips check(), but its failure ends up in the same
        // result type, so one branch below answers both cases.
        auto call = request.ok() ? app->endpoint_.check(std::move(request).value())
                                 : result<invoke_call>(request.failure());
        // The answer may come after this handler has returned, so the reply and the script context
        // are both held by references of their own.
        auto pending = std::make_shared<pending_reply>(webkit_script_message_reply_ref(reply),
                                                       retain(jsc_value_get_context(value)));
        if (!call.ok()) {
            pending->send(ipc_endpoint::message_reply(call.failure()));
            return TRUE;
        }
        // Shared by the two callables below: the worker writes the text, and the main context
        // reads it only after the work is done. JavaScript values are created on the main context
        // alone.
        auto answer = std::make_shared<std::string>();
        off_main_thread(
            app->tasks_,
            [app, answer, call = std::move(call).value()] {
                *answer = ipc_endpoint::message_reply(app->dispatcher_.dispatch(call));
            },
            [pending, answer] { pending->send(*answer); });
        // TRUE tells WebKit that the reply is taken care of, even though it may be sent later.
        return TRUE;
    }

    // A reply to a script message, sent once on the main context.
    class pending_reply {
    public:
        // Adopts the reply reference, so the caller passes one it has already added.
        pending_reply(WebKitScriptMessageReply* reply, object_handle<JSCContext> context)
            : reply_(reply), context_(std::move(context)) {}
        pending_reply(const pending_reply&) = delete;
        pending_reply& operator=(const pending_reply&) = delete;
        // Covers a reply that was never sent; after send() the pointer is null and nothing is left
        // to release.
        ~pending_reply() {
            if (reply_ != nullptr) {
                webkit_script_message_reply_unref(reply_);
            }
        }
        // May be called once only, since it gives up both the reply and the context. They are
        // released here, on the main context, and not wherever the last shared pointer happens to
        // end.
        void send(const std::string& text) {
            object_handle<JSCValue> answer(jsc_value_new_string(context_.get(), text.c_str()));
            webkit_script_message_reply_return_value(reply_, answer.get());
            webkit_script_message_reply_unref(std::exchange(reply_, nullptr));
            context_.reset();
        }

    private:
        WebKitScriptMessageReply* reply_;
        object_handle<JSCContext> context_;
    };

    // Navigations and new windows that would leave the app's origin are dropped; the page stays.
    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer) {
        // Other decisions, such as those about responses, are left to WebKit's default.
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
            type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            return FALSE;
        }
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* target =
            webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        // A request without an address counts as leaving the origin and falls through to the
        // refusal.
        if (target != nullptr && navigation_allowed(target, app_origin)) {
            return FALSE; // WebKit's own handling
        }
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }

    // Runs when the page closes itself. Destroying the window triggers on_destroy, which clears
    // both pointers, so a repeated close finds null and does nothing.
    static void on_view_close(WebKitWebView*, gpointer self) {
        auto* app = static_cast<gtk_application*>(self);
        if (app->window_ != nullptr) {
            gtk_widget_destroy(app->window_);
        }
    }

    static void on_destroy(GtkWidget*, gpointer self) {
        auto* app = static_cast<gtk_application*>(self);
        // The window and its view are gone; their handlers must not be disconnected again.
        std::erase_if(app->signals_, [app](const auto& entry) {
            return entry.first == G_OBJECT(app->window_) || entry.first == G_OBJECT(app->view_);
        });
        // Cleared only after the erase above, which compares the entries with these pointers.
        app->window_ = nullptr;
        app->view_ = nullptr;
        // Ends gtk_main(), after which run_application returns 0.
        gtk_main_quit();
    }

    // Declared first, so it is constructed before endpoint_ and assets_, which are set up from it,
    // and destroyed after them.
    application_spec spec_;
    dispatcher dispatcher_;
    ipc_endpoint endpoint_;
    asset_server assets_;
    object_handle<WebKitWebContext> web_context_;
    object_handle<WebKitUserContentManager> content_;
    GtkWidget* window_ = nullptr;   // owned by GTK as a toplevel
    WebKitWebView* view_ = nullptr; // owned by the window
    // Borrowed objects with their handler ids. No reference is held, so an entry has to be removed
    // before its object dies.
    std::vector<std::pair<GObject*, gulong>> signals_;
    running_tasks tasks_;
};

} // namespace

// Missing parts, a missing display and a failed build() are reported as build failures, a failed
// open_windows() as a setup failure.
std::variant<int, run_error> run_application(application_spec spec) {
    if (spec.context.assets == nullptr || spec.context.permissions == nullptr) {
        return run_error{run_failure::build, "the context holds no front end or permission table"};
    }
    // Must precede any widget. Unlike gtk_init(), this variant reports a missing display instead
    // of ending the process.
    if (gtk_init_check(nullptr, nullptr) == FALSE) {
        return run_error{run_failure::build, "failed to initialise GTK (no display)"};
    }
    gtk_application app(std::move(spec));
    if (auto built = app.build(); !built.ok()) {
        return run_error{run_failure::build, built.failure().message};
    }
    if (auto opened = app.open_windows(); !opened.ok()) {
        return run_error{run_failure::setup, opened.failure().message};
    }
    gtk_main();
    return 0;
}

} // namespace gtk
} // namespace zahlenhain::shell
