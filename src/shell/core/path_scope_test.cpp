/*
 * Exercises path_guard::check and resolve_path on a real folder tree, since links and missing
 * entries show their effect only through the file system. The fixture builds a fresh tree for each
 * test, and its check helper reduces a result to "ok" or the failure's message, so one table can
 * hold accepted and refused paths. Tests that need the error code, the joined path or other globs
 * call a guard directly.
 */
#include "path_scope.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace zahlenhain::shell {
namespace {

namespace fs = std::filesystem;

// app-data folder with "dokumente", a link inside pointing out, a link inside pointing inside,
// and a sibling folder outside.
class PathScope : public ::testing::Test {
protected:
    // folder_ has to be declared first: members are initialised in declaration order, and the two
    // paths and the guard are built from it. "raus" is an absolute link and "drinnen" a relative
    // one, so both ways of going on after a link are walked.
    PathScope()
        : app_data_(folder_.path() / "share" / "de.mathlern.zahlenhain"),
          outside_(folder_.path() / "outside"),
          guard_({{"$APPDATA", "$APPDATA/**"}, {}}, app_data_) {
        fs::create_directories(app_data_ / "dokumente");
        fs::create_directories(outside_);
        fs::create_symlink(outside_, app_data_ / "raus");
        fs::create_symlink("dokumente", app_data_ / "drinnen");
    }

    std::string check(const std::string& path, std::optional<int> base = base_dir_app_data) {
        auto checked = guard_.check(path, base);
        return checked.ok() ? "ok" : checked.failure().message;
    }

    testing::temp_folder folder_;
    fs::path app_data_;
    fs::path outside_;
    path_guard guard_;
};

TEST_F(PathScope, AdmitsOnlyWhatResolvesIntoTheAppDataFolder) {
    // "fehlt/../raus/x" guards the step that clears the missing flag: without it "raus" would not
    // be looked up and the link out would pass. "dokumente/neu/tiefer/datei.pdf" shows that a path
    // need not exist.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"dokumente", "ok"},
        {"dokumente/skript.pdf", "ok"},
        {"dokumente/neu/tiefer/datei.pdf", "ok"},
        {"", "ok"},
        {"DOKUMENTE/Skript.PDF", "ok"},
        {"drinnen/skript.pdf", "ok"},
        {"fehlt/../dokumente/x", "ok"},
        {"../x", "forbidden path: ../x"},
        {"../../etc/passwd", "forbidden path: ../../etc/passwd"},
        {"dokumente/../../x", "forbidden path: dokumente/../../x"},
        {"fehlt/../../x", "forbidden path: fehlt/../../x"},
        {"raus/geheim.txt", "forbidden path: raus/geheim.txt"},
        {"raus", "forbidden path: raus"},
        {"fehlt/../raus/x", "forbidden path: fehlt/../raus/x"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(check(path), expected) << path;
    }
}

TEST_F(PathScope, JudgesAbsolutePathsByWhereTheyLead) {
    EXPECT_EQ(check((app_data_ / "dokumente/a.pdf").string(), std::nullopt), "ok");
    // An absolute argument replaces the base in the join, so giving one changes nothing here.
    EXPECT_EQ(check((app_data_ / "dokumente/a.pdf").string()), "ok");
    const std::string elsewhere = (outside_ / "a.pdf").string();
    EXPECT_EQ(check(elsewhere, std::nullopt), "forbidden path: " + elsewhere);
    EXPECT_EQ(check("/etc/passwd", std::nullopt), "forbidden path: /etc/passwd");
}

TEST_F(PathScope, TheAppDataFolderIsMatchedWithItsExactSpelling) {
    // On a case-sensitive file system this is a different folder beside the app's own.
    std::string upper = app_data_.string();
    // "zahlenhain" has ten letters, so this rewrites exactly the folder's own name.
    upper.replace(upper.size() - 10, 10, "ZAHLENHAIN");
    EXPECT_EQ(check(upper + "/x", std::nullopt), "forbidden path: " + upper + "/x");
}

TEST_F(PathScope, TurnsFileUrlsIntoPaths) {
    const std::string inside = "file://" + (app_data_ / "dokumente/a%20b.pdf").string();
    EXPECT_EQ(check(inside, std::nullopt), "ok");
    auto checked = guard_.check(inside, std::nullopt);
    ASSERT_TRUE(checked.ok());
    EXPECT_EQ(checked.value().joined, app_data_ / "dokumente/a b.pdf");
    const std::string localhost = "file://localhost" + (app_data_ / "dokumente").string();
    EXPECT_EQ(check(localhost, std::nullopt), "ok");
    EXPECT_EQ(check("file:///etc/passwd", std::nullopt), "forbidden path: file:///etc/passwd");
    EXPECT_EQ(check("file://server/share/x", std::nullopt), "URL is not a valid path");
    EXPECT_EQ(check("https://example.org/x"), "URL is not a valid path");
    EXPECT_EQ(check("file:///a/%FF"), "URL is not a valid path");
}

TEST_F(PathScope, RefusesUnknownBaseFolders) {
    auto checked = guard_.check("dokumente", 3);
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.failure().code, error_code::invalid_argument);
    EXPECT_EQ(checked.failure().message, "unsupported base directory: 3");
}

TEST_F(PathScope, DenyEntriesWinOverAllowEntries) {
    // The denied path lies under the allow glob too, so the refusal can only come from the deny
    // entry.
    const path_guard guard({{"$APPDATA/**"}, {"$APPDATA/dokumente/privat/**"}}, app_data_);
    EXPECT_TRUE(guard.check("dokumente/a.pdf", base_dir_app_data).ok());
    auto denied = guard.check("dokumente/privat/a.pdf", base_dir_app_data);
    ASSERT_FALSE(denied.ok());
    EXPECT_EQ(denied.failure().code, error_code::forbidden_path);
    EXPECT_EQ(denied.failure().message, "forbidden path: dokumente/privat/a.pdf");
}

TEST_F(PathScope, StopsAfterFortyLevelsOfLinks) {
    fs::create_symlink("schleife-b", app_data_ / "schleife-a");
    fs::create_symlink("schleife-a", app_data_ / "schleife-b");
    // The two links lead to each other, so "x" is never reached and the forty-first link ends the
    // walk.
    auto looped = guard_.check("schleife-a/x", base_dir_app_data);
    ASSERT_FALSE(looped.ok());
    EXPECT_EQ(looped.failure().code, error_code::io_error);
    EXPECT_EQ(looped.failure().message, "too many levels of symbolic links");

    // A chain of exactly forty links still resolves.
    for (int i = 0; i < 40; ++i) {
        // kette0 leads to kette1 and so on; kette39, the fortieth link, leads to the folder, which
        // just meets the limit.
        fs::create_symlink(i == 39 ? std::string("dokumente") : "kette" + std::to_string(i + 1),
                           app_data_ / ("kette" + std::to_string(i)));
    }
    EXPECT_EQ(check("kette0/a.pdf"), "ok");
}

TEST(ResolvePath, FoldsTheMissingTail) {
    testing::temp_folder folder;
    // Once "fehlt" is found missing, "." is skipped, "a" is appended and ".." takes it off again,
    // leaving "fehlt/b". The comparison also needs a temp folder whose own path holds no link.
    const auto resolved = resolve_path(folder.path() / "fehlt/./a/../b");
    ASSERT_TRUE(resolved.ok());
    EXPECT_EQ(resolved.value(), folder.path() / "fehlt/b");
}

} // namespace
} // namespace zahlenhain::shell
