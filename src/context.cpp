/*
 * Assembles the application context from constants, macros and generated data, without reading
 * files or settings at run time. build_context fills the configuration first, with main_window and
 * content_security_policy supplying the larger parts, and then attaches assets, icon, package data
 * and permissions. Text that needs parsing goes through parsed, which turns a failed result into a
 * fatal error, so a context that is returned has a valid address and version.
 */
#include "context.hpp"

#include "embedded_front_end.hpp"
#include "fatal.hpp"
#include "permissions.hpp"

// Development builds point the front end at Vite's server; a build variant may override it.
#ifndef ZAHLENHAIN_DEV_SERVER_URL
#define ZAHLENHAIN_DEV_SERVER_URL "http://localhost:5173"
#endif
#ifndef ZAHLENHAIN_BUNDLE_TYPE
#define ZAHLENHAIN_BUNDLE_TYPE ""
#endif

namespace zahlenhain {

namespace {

constexpr const char* product_name = "Zahlenhain";
// Has to stay a valid semantic version, because build_context parses it for the package data.
constexpr const char* version = "0.1.0";
// Reverse domain of the maker plus the product word; names the per-user data folders.
constexpr const char* identifier = "de.mathlern.zahlenhain";

shell::window_description main_window() {
    shell::window_description window;
    window.label = "main";
    window.page = "index.html";
    window.title = product_name;
    window.width = 1280;
    window.height = 860;
    window.min_width = 380;
    window.min_height = 500;
    window.centered = true;
    return window;
}

// The bridge's endpoint in the plain-http form some web views use for custom schemes.
constexpr const char* ipc_http_origin = "http://ipc.localhost";

shell::csp_policy content_security_policy() {
    const std::string ipc = std::string("ipc: ") + ipc_http_origin;
    return {
        {"connect-src", "'self' " + ipc + " ws: wss: blob:"},
        {"default-src", "'self' " + ipc},
        {"font-src", "'self' data:"},
        {"frame-src", "'none'"},
        {"img-src", "'self' data: blob:"},
        {"object-src", "'none'"},
        {"script-src", "'self' 'wasm-unsafe-eval'"},
        {"style-src", "'self' 'unsafe-inline'"},
        {"worker-src", "'self' blob:"},
    };
}

// Takes the result by value and moves the content out, so it needs no copy of T.
template <class T> T parsed(shell::result<T> value) {
    if (!value.ok()) {
        ZAHLENHAIN_FATAL(value.failure().message);
    }
    return std::move(value).value();
}

} // namespace

shell::app_context build_context(shell::asset_descriptor descriptor) {
    shell::app_context context;
    auto& config = context.config;
    config.product_name = product_name;
    config.version = version;
    config.identifier = identifier;
    config.windows.push_back(main_window());
    config.security.csp = content_security_policy();
    config.build.dev_server = parsed(shell::parse_http_url(ZAHLENHAIN_DEV_SERVER_URL));
    config.build.front_end_dist = "../build";
    config.bundle.icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                           "icons/icon.icns", "icons/icon.ico"};
    // The field keeps its default unless the build defines a type that is not empty.
    if (const std::string bundle_type = ZAHLENHAIN_BUNDLE_TYPE; !bundle_type.empty()) {
        config.bundle.bundle_type = bundle_type;
    }
    // The context owns this table and frees it when it is destroyed.
    context.assets = std::make_unique<shell::embedded_assets>(descriptor);
    context.default_window_icon_png = generated::window_icon_png();
    context.package = {product_name, parsed(shell::parse_semantic_version(version)), "Lena Brandt",
                       "Zahlenhain: Lernhilfe Mathematische Grundlagen", "zahlenhain"};
    // Only the address is stored, so the permission table must outlive the context.
    context.permissions = &permission_table();
    return context;
}

} // namespace zahlenhain
