/*
 * Plain data types that describe the application, with app_context as the root that joins
 * configuration, assets, package facts and permissions. The context owns its assets through a
 * unique_ptr, so it can be moved but not copied. The icon and the permission table are merely
 * referred to and must outlive it.
 */
#pragma once
// Everything the shell needs to run the application, built once at start-up from constant data.

#include "app_plugin.hpp"
#include "csp.hpp"
#include "embedded_assets.hpp"
#include "permission_table.hpp"
#include "version_and_url.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zahlenhain::shell {

struct window_description {
    std::string label;
    std::string page; // path into the embedded table
    std::string title;
    int width = 800;
    int height = 600;
    int min_width = 0;
    int min_height = 0;
    bool centered = false;
    bool resizable = true;
    bool decorated = true;
    bool visible = true;
    bool focused = true;
    bool private_browsing = false;
};

struct security_settings {
    // Without a policy the asset server sends pages with no Content-Security-Policy header.
    std::optional<csp_policy> csp;
    bool freeze_prototype = false;
    bool modify_csp_for_pages = true;
    bool asset_protocol = false;
};

struct build_settings {
    std::string front_end_dist;
    http_url dev_server;
};

struct bundle_settings {
    std::vector<std::string> icons;
    std::optional<std::string> bundle_type;
};

struct app_config {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::vector<window_description> windows;
    security_settings security;
    build_settings build;
    bundle_settings bundle;
};

struct package_info {
    std::string name;
    semantic_version version;
    std::string authors;
    std::string description;
    std::string package_name;
};

struct app_context {
    app_config config;
    std::unique_ptr<embedded_assets> assets;
    std::string_view default_window_icon_png; // empty: no icon
    package_info package;
    // Not owned, and null until it is set.
    const permission_table* permissions = nullptr;

    // Copies the facts the "app" commands report. The name comes from the package, but the version
    // comes from the configuration and not from package.version.
    app_info info() const {
        return {package.name, config.version, config.identifier, config.bundle.bundle_type};
    }
};

} // namespace zahlenhain::shell
