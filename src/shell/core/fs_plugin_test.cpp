#include "fs_plugin.hpp"
#include "test_support.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace zahlenhain::shell {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class FsPlugin : public ::testing::Test {
protected:
    FsPlugin()
        : app_data_(folder_.path() / "de.mathlern.zahlenhain"),
          plugin_(path_guard({{"$APPDATA", "$APPDATA/**"}, {}}, app_data_)) {
        fs::create_directories(app_data_);
    }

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

    std::string content(const std::string& relative) const {
        std::ifstream in(app_data_ / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static std::string message(const invoke_result& outcome) {
        return outcome.ok() ? "ok" : outcome.failure().message;
    }

    testing::temp_folder folder_;
    fs::path app_data_;
    fs_plugin plugin_;
};

TEST_F(FsPlugin, StoresAndReadsBackADocument) {
    const json recursive = {{"baseDir", 14}, {"recursive", true}};
    ASSERT_EQ(message(call("mkdir", at("dokumente", recursive))), "ok");
    ASSERT_EQ(message(call("mkdir", at("dokumente", recursive))), "ok");
    EXPECT_FALSE(call("exists", at("dokumente/skript.pdf")).value().json.get<bool>());

    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7919) % 256);
    }
    ASSERT_EQ(message(write("dokumente%2Fskript.pdf", bytes)), "ok");
    EXPECT_TRUE(call("exists", at("dokumente/skript.pdf")).value().json.get<bool>());
    const auto read = call("read_file", at("dokumente/skript.pdf"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().bytes, bytes);

    ASSERT_EQ(message(call("remove", at("dokumente/skript.pdf"))), "ok");
    EXPECT_FALSE(call("exists", at("dokumente/skript.pdf")).value().json.get<bool>());
}

TEST_F(FsPlugin, WritingReplacesTheWholeContent) {
    fs::create_directories(app_data_ / "dokumente");
    ASSERT_EQ(message(write("dokumente%2Fa.pdf", "long old content")), "ok");
    ASSERT_EQ(message(write("dokumente%2Fa.pdf", "new")), "ok");
    EXPECT_EQ(content("dokumente/a.pdf"), "new");
    ASSERT_EQ(message(write("dokumente%2Fa.pdf", "")), "ok");
    EXPECT_TRUE(fs::exists(app_data_ / "dokumente/a.pdf"));
    EXPECT_EQ(fs::file_size(app_data_ / "dokumente/a.pdf"), 0u);
}

TEST_F(FsPlugin, ReportsFileErrorsWithThePathAsGiven) {
    const std::vector<std::pair<invoke_result, std::string>> cases{
        {call("mkdir", at("fehlt/tief")),
         "failed to create directory at path: fehlt/tief with error: No such file or directory "
         "(os error 2)"},
        {write("fehlt%2Fa.pdf", "x"),
         "failed to open file at path: fehlt/a.pdf with error: No such file or directory (os "
         "error 2)"},
        {call("read_file", at("fehlt.pdf")),
         "failed to open file at path: fehlt.pdf with error: No such file or directory (os error "
         "2)"},
        {call("remove", at("fehlt.pdf")),
         "failed to remove path: fehlt.pdf with error: No such file or directory (os error 2)"},
    };
    for (const auto& [outcome, text] : cases) {
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.failure().code, error_code::io_error);
        EXPECT_EQ(outcome.failure().message, text);
    }
}

TEST_F(FsPlugin, MkdirWithoutRecursiveRefusesAnExistingFolder) {
    fs::create_directories(app_data_ / "dokumente");
    EXPECT_EQ(message(call("mkdir", at("dokumente"))),
              "failed to create directory at path: dokumente with error: File exists (os error "
              "17)");
}

TEST_F(FsPlugin, RefusesMalformedWriteCalls) {
    invoke_call json_body;
    json_body.args = {{"path", "dokumente/a.pdf"}};
    json_body.headers = {{"path", "dokumente%2Fa.pdf"}};
    invoke_call no_path;
    no_path.raw_body = "x";
    const std::vector<std::pair<invoke_result, std::string>> cases{
        {*plugin_.handle("write_file", json_body), "unexpected invoke body"},
        {*plugin_.handle("write_file", no_path), "missing file path"},
        {write("dokumente%2F%FF.pdf", "x"), "path is not a valid UTF-8"},
        {write("dokumente%2Fa.pdf", "x", "{not json"),
         "invalid args `options` for command `write_file`: not valid JSON"},
        {call("exists", {{"options", {{"baseDir", 14}}}}),
         "invalid args `path` for command `exists`: missing or not a string"},
        {call("exists", at("a", {{"baseDir", "14"}})),
         "invalid args `options` for command `exists`: baseDir must be an integer"},
    };
    for (const auto& [outcome, text] : cases) {
        ASSERT_FALSE(outcome.ok()) << text;
        EXPECT_EQ(outcome.failure().code, error_code::invalid_argument);
        EXPECT_EQ(outcome.failure().message, text);
    }
}

TEST_F(FsPlugin, ForbiddenPathsChangeNothingOnDisk) {
    const fs::path outside = folder_.path() / "draussen";
    fs::create_directories(outside);
    fs::create_symlink(outside, app_data_ / "raus");
    const json recursive = {{"baseDir", 14}, {"recursive", true}};
    const std::vector<std::pair<invoke_result, std::string>> cases{
        {call("mkdir", at("../draussen/neu", recursive)), "forbidden path: ../draussen/neu"},
        {write("..%2Fdraussen%2Fa.pdf", "x"), "forbidden path: ../draussen/a.pdf"},
        {write("raus%2Fa.pdf", "x"), "forbidden path: raus/a.pdf"},
        {call("remove", at("raus")), "forbidden path: raus"},
        {call("exists", at("../draussen")), "forbidden path: ../draussen"},
        {call("read_file", at("raus/a.pdf")), "forbidden path: raus/a.pdf"},
    };
    for (const auto& [outcome, text] : cases) {
        ASSERT_FALSE(outcome.ok()) << text;
        EXPECT_EQ(outcome.failure().code, error_code::forbidden_path);
        EXPECT_EQ(outcome.failure().message, text);
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::is_symlink(app_data_ / "raus"));
}

TEST_F(FsPlugin, LeavesOtherCommandsToTheDispatcher) {
    EXPECT_FALSE(plugin_.handle("watch", {}).has_value());
    EXPECT_FALSE(plugin_.handle("size", {}).has_value());
}

} // namespace
} // namespace zahlenhain::shell
