#include "automation.hpp"
#include "gobject_handle.hpp"
#include "main_view_hook.hpp"

#include <string>

namespace zahlenhain::shell::gtk {

namespace {

// A content rule list that blocks every request to the ipc scheme, as a web view that refuses
// custom schemes for fetch would: the bridge then has to take the message channel.
constexpr std::string_view block_ipc =
    R"([{"trigger":{"url-filter":"^ipc:"},"action":{"type":"block"}}])";

struct compiled_filter {
    WebKitUserContentFilter* filter = nullptr;
    bool done = false;
};

void on_saved(GObject* store, GAsyncResult* outcome, gpointer data) {
    auto* compiled = static_cast<compiled_filter*>(data);
    compiled->filter = webkit_user_content_filter_store_save_finish(
        WEBKIT_USER_CONTENT_FILTER_STORE(store), outcome, nullptr);
    compiled->done = true;
}

void block_ipc_and_allow_automation(WebKitWebContext* context, WebKitWebView* view) {
    hand_main_view_to_automation(context, view);
    const std::string folder = std::string(g_get_user_cache_dir()) + "/content-filters";
    object_handle<WebKitUserContentFilterStore> store(
        webkit_user_content_filter_store_new(folder.c_str()));
    bytes_handle rules(g_bytes_new_static(block_ipc.data(), block_ipc.size()));
    compiled_filter compiled;
    webkit_user_content_filter_store_save(store.get(), "block-ipc", rules.get(), nullptr, on_saved,
                                          &compiled);
    // The page must not load before the rule holds.
    while (!compiled.done) {
        g_main_context_iteration(nullptr, TRUE);
    }
    if (compiled.filter != nullptr) {
        webkit_user_content_manager_add_filter(webkit_web_view_get_user_content_manager(view),
                                               compiled.filter);
        webkit_user_content_filter_unref(compiled.filter);
    }
}

} // namespace

main_view_hook main_view_hook_of_this_build() noexcept {
    return {true, block_ipc_and_allow_automation};
}

} // namespace zahlenhain::shell::gtk
