/*
 * Calls the plug-in's handle() directly, with no dispatcher between, on a folder nested in a
 * temporary one, so that tests can also place things beside the app-data folder. Helpers build the
 * two call shapes: JSON arguments, and a raw body with headers for write_file.
 */
#pragma once
// The file commands on a real temporary app-data folder, called as the page calls them.

#include "fs_plugin.hpp"
#include "test_support.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zahlenhain::shell::testing {

namespace fs = std::filesystem;
using json = nlohmann::json;

class FsPlugin : public ::testing::Test {
protected:
    FsPlugin()
        : app_data_(folder_.path() / "de.mathlern.zahlenhain"),
          plugin_(path_guard({{"$APPDATA", "$APPDATA/**"}, {}}, app_data_)) {
        fs::create_directories(app_data_);
    }

    // handle() returns an empty optional for a command it does not know, so only the plug-in's own
    // commands may be passed here.
    invoke_result call(std::string_view command, json args) const {
        invoke_call c;
        c.command = "plugin:fs|" + std::string(command);
        c.args = std::move(args);
        return *plugin_.handle(command, c);
    }

    invoke_result write(std::string_view encoded_path, std::string bytes,
                        std::string options = R"({"baseDir":14})") const {
        invoke_call c;
        c.command = "plugin:fs|write_file";
        c.raw_body = std::move(bytes);
        c.headers = {{"path", std::string(encoded_path)}, {"options", std::move(options)}};
        return *plugin_.handle("write_file", c);
    }

    static json at(std::string path, json options = {{"baseDir", 14}}) {
        return {{"path", std::move(path)}, {"options", std::move(options)}};
    }

    // Reads past the plug-in. A missing file gives "" just as an empty one does.
    std::string content(const std::string& relative) const {
        std::ifstream in(app_data_ / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static std::string message(const invoke_result& outcome) {
        return outcome.ok() ? "ok" : outcome.failure().message;
    }

    // Declaration order matters: app_data_ is built from folder_, and plugin_ from app_data_.
    temp_folder folder_;
    fs::path app_data_;
    fs_plugin plugin_;
};

} // namespace zahlenhain::shell::testing
