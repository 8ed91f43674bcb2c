/*
 * Exercises the file commands from storing to removal, checking exact error codes and texts as
 * well as the state left on disk. In the table-driven tests the calls run in order while the list
 * of cases is being built, and the loop afterwards only compares their outcomes.
 */
#include "fs_plugin_fixture.hpp"

namespace zahlenhain::shell {
namespace {

using testing::FsPlugin;
using testing::json;
namespace fs = std::filesystem;

TEST_F(FsPlugin, StoresAndReadsBackADocument) {
    const json recursive = {{"baseDir", 14}, {"recursive", true}};
    ASSERT_EQ(message(call("mkdir", at("dokumente", recursive))), "ok");
    // Repeating a recursive mkdir succeeds, because create_folders() accepts EEXIST; the plain
    // form does not.
    ASSERT_EQ(message(call("mkdir", at("dokumente", recursive))), "ok");
    EXPECT_FALSE(call("exists", at("dokumente/skript.pdf")).value().json.get<bool>());

    // One MiB is sixteen times the 64 KiB block of read_file, so the read loop has to join several
    // pieces. As 7919 is odd, the pattern runs through all 256 byte values, zero included, which
    // would expose text handling or a stop at a null byte.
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

// A shorter text after a longer one shows that no tail of the old content survives.
TEST_F(FsPlugin, WritingReplacesTheWholeContent) {
    fs::create_directories(app_data_ / "dokumente");
    ASSERT_EQ(message(write("dokumente%2Fa.pdf", "long old content")), "ok");
    ASSERT_EQ(message(write("dokumente%2Fa.pdf", "new")), "ok");
    EXPECT_EQ(content("dokumente/a.pdf"), "new");
    ASSERT_EQ(message(write("dokumente%2Fa.pdf", "")), "ok");
    // content() could not tell an empty file from a missing one, so existence and size are checked
    // on disk.
    EXPECT_TRUE(fs::exists(app_data_ / "dokumente/a.pdf"));
    EXPECT_EQ(fs::file_size(app_data_ / "dokumente/a.pdf"), 0u);
}

TEST_F(FsPlugin, ReportsFileErrorsWithThePathAsGiven) {
    // Nothing creates "fehlt", so the first two calls fail on the missing parent and the last two
    // on the entry itself. The write sends its path percent-encoded, yet the error shows it
    // decoded.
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
        // failure() is read next, so an outcome that succeeded has to end the test here.
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.failure().code, error_code::io_error);
        EXPECT_EQ(outcome.failure().message, text);
    }
}

// Without "recursive" the EEXIST of mkdirat reaches the page as an error.
TEST_F(FsPlugin, MkdirWithoutRecursiveRefusesAnExistingFolder) {
    fs::create_directories(app_data_ / "dokumente");
    EXPECT_EQ(message(call("mkdir", at("dokumente"))),
              "failed to create directory at path: dokumente with error: File exists (os error "
              "17)");
}

TEST_F(FsPlugin, RefusesMalformedWriteCalls) {
    invoke_call json_body;
    // The path header is valid, which leaves the absent raw body as the only reason to refuse;
    // write_file does not look at args.
    json_body.args = {{"path", "dokumente/a.pdf"}};
    json_body.headers = {{"path", "dokumente%2Fa.pdf"}};
    invoke_call no_path;
    no_path.raw_body = "x";
    // The byte FF occurs in no valid UTF-8 text. The two large baseDir values are 14 plus and
    // minus 2^32, so both would narrow to 14; one takes the unsigned range check and the other the
    // signed one.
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
        {call("exists", at("a", {{"baseDir", 4294967310ULL}})),
         "unsupported base directory: 4294967310"},
        {call("exists", at("a", {{"baseDir", -4294967282LL}})),
         "unsupported base directory: -4294967282"},
    };
    for (const auto& [outcome, text] : cases) {
        ASSERT_FALSE(outcome.ok()) << text;
        EXPECT_EQ(outcome.failure().code, error_code::invalid_argument);
        EXPECT_EQ(outcome.failure().message, text);
    }
}

TEST_F(FsPlugin, ForbiddenPathsChangeNothingOnDisk) {
    // The target lies beside the app-data folder, reached once by ".." and once through the link
    // "raus".
    const fs::path outside = folder_.path() / "draussen";
    fs::create_directories(outside);
    fs::create_symlink(outside, app_data_ / "raus");
    const json recursive = {{"baseDir", 14}, {"recursive", true}};
    // Removing "raus" would merely unlink the link, which stays inside the folder, so that refusal
    // has to come from the scope check and not from the kernel.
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
    // The error texts alone would not show a side effect, so the disk is checked for a stray file
    // or a lost link.
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::is_symlink(app_data_ / "raus"));
}

TEST_F(FsPlugin, NeverRemovesTheAppDataFolderItself) {
    fs::create_directories(app_data_ / "dokumente");
    const json recursive = {{"baseDir", 14}, {"recursive", true}};
    // Four spellings of the folder itself, with "recursive" set so that a miss would cost its
    // contents too. The expected text is the one remove() gives once is_root() has matched.
    for (const std::string path : {"", ".", "dokumente/..", "dokumente/../"}) {
        const auto outcome = call("remove", at(path, recursive));
        ASSERT_FALSE(outcome.ok()) << path;
        EXPECT_EQ(outcome.failure().code, error_code::forbidden_path);
        EXPECT_EQ(outcome.failure().message, "failed to remove path: " + path +
                                                 " with error: the app-data folder itself is kept");
    }
    EXPECT_TRUE(fs::is_directory(app_data_ / "dokumente"));
    // A folder inside goes, with what it holds.
    fs::create_directories(app_data_ / "dokumente/alt/tief");
    EXPECT_EQ(message(call("remove", at("dokumente/alt", recursive))), "ok");
    EXPECT_FALSE(fs::exists(app_data_ / "dokumente/alt"));
}

// An empty optional means "not mine", unlike an error. handle() is called directly because call()
// would dereference that empty result.
TEST_F(FsPlugin, LeavesOtherCommandsToTheDispatcher) {
    EXPECT_FALSE(plugin_.handle("watch", {}).has_value());
    EXPECT_FALSE(plugin_.handle("size", {}).has_value());
}

} // namespace
} // namespace zahlenhain::shell
