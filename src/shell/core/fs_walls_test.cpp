// The data folder's walls attacked as an outsider would: parent steps over missing folders,
// planted link chains, a folder swapped for a link while commands run, a writer killed halfway,
// parallel writers, a planted hard link, and overlong paths. Nothing may land or be read outside.
#include "fs_plugin_fixture.hpp"
#include "percent_encoding.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zahlenhain::shell {
namespace {

using testing::json;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileWalls : public testing::FsPlugin {
protected:
    FileWalls() : outside_(folder_.path() / "draussen") {
        fs::create_directories(app_data_ / "dokumente");
        fs::create_directories(outside_ / "sub");
        std::ofstream(outside_ / "geheim.txt") << "GEHEIM";
    }

    // Every entry beside the app-data folder with its content, links not followed.
    std::map<std::string, std::string> outside_state() const {
        std::map<std::string, std::string> state;
        for (auto it = fs::recursive_directory_iterator(folder_.path());
             it != fs::recursive_directory_iterator(); ++it) {
            if (it->path() == app_data_) {
                it.disable_recursion_pending();
                continue;
            }
            const auto name = it->path().lexically_relative(folder_.path()).string();
            if (it->is_symlink()) {
                state[name] = "-> " + fs::read_symlink(it->path()).string();
            } else if (it->is_directory()) {
                state[name] = "<folder>";
            } else {
                std::ifstream in(it->path(), std::ios::binary);
                state[name] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return state;
    }

    static void expect_refused(const invoke_result& outcome, error_code code,
                               const std::string& text) {
        ASSERT_FALSE(outcome.ok()) << text;
        EXPECT_EQ(outcome.failure().code, code);
        EXPECT_EQ(outcome.failure().message, text);
    }

    fs::path outside_;
};

const json recursive = {{"baseDir", 14}, {"recursive", true}};

TEST_F(FileWalls, ParentStepsOverMissingFoldersNeverLeadOut) {
    std::ofstream(app_data_ / "dokumente/skript.pdf") << "%PDF-drinnen";
    const auto before = outside_state();
    // Each path leaves the folder, passes missing or outside folders, and climbs back in: folded
    // as text it lands inside, walked by the kernel it would create, test or read outside.
    const std::string make = "../ausbruch/a/b/../../../de.mathlern.zahlenhain/dokumente/neu";
    const std::string probe = "../draussen/sub/../../de.mathlern.zahlenhain/dokumente";
    const std::string read = "../draussen/fehlt/x/../../../de.mathlern.zahlenhain/dokumente/"
                             "skript.pdf";
    const std::vector<std::pair<invoke_result, std::string>> cases{
        {call("mkdir", at(make, recursive)), make}, {call("mkdir", at(make)), make},
        {call("exists", at(probe)), probe},         {call("read_file", at(read)), read},
        {write(percent_encode(make), "x"), make},   {call("remove", at(read)), read},
    };
    for (const auto& [outcome, path] : cases) {
        expect_refused(outcome, error_code::forbidden_path, "forbidden path: " + path);
    }
    EXPECT_EQ(outside_state(), before);
    EXPECT_FALSE(fs::exists(folder_.path() / "ausbruch"));
    EXPECT_EQ(content("dokumente/skript.pdf"), "%PDF-drinnen");
}

// lstat of a resolved path past PATH_MAX fails with ENAMETOOLONG; taken for "missing", it once
// stopped the link resolution while the kernel followed the chain outside.
TEST_F(FileWalls, ALinkChainPastPathMaxIsRefused) {
    const std::string long_name(250, 'd');
    std::string ten;
    for (int i = 0; i < 10; ++i) {
        ten += long_name + "/";
    }
    int fd = ::open(app_data_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::vector<int> depth{fd};
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(::mkdirat(depth.back(), long_name.c_str(), 0755), 0);
        depth.push_back(
            ::openat(depth.back(), long_name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    ASSERT_EQ(::symlinkat((ten + "k2").c_str(), depth[0], "k1"), 0);
    ASSERT_EQ(::symlinkat((ten + "raus").c_str(), depth[10], "k2"), 0);
    ASSERT_EQ(::symlinkat(outside_.c_str(), depth[20], "raus"), 0);
    for (const int open : depth) {
        ::close(open);
    }
    const auto before = outside_state();

    const std::string refused = "failed to resolve path with error: File name too long (os "
                                "error 36)";
    for (const auto& outcome : {
             call("read_file", at("k1/geheim.txt")),
             call("exists", at("k1/geheim.txt")),
             call("mkdir", at("k1/neu", recursive)),
             call("remove", at("k1/geheim.txt")),
             write("k1%2Fgeheim.txt", "ueberschrieben"),
         }) {
        expect_refused(outcome, error_code::io_error, refused);
    }
    EXPECT_EQ(outside_state(), before);

    // The kernel holds on its own: walked beneath the folder, the chain ends at the link out.
    const data_folder folder(app_data_);
    EXPECT_EQ(folder.open("k1/geheim.txt", O_RDONLY).error, EXDEV);
}

TEST_F(FileWalls, AFolderSwappedForALinkOutsideNeverLeadsThere) {
    const auto before = outside_state();
    std::atomic<bool> stop = false;
    std::atomic<int> written = 0;
    std::atomic<int> leaked = 0;
    // Swaps "dokumente" for a link to the outside folder and back, as fast as it can.
    std::thread swapper([&] {
        const fs::path folder = app_data_ / "dokumente";
        const fs::path parked = app_data_ / "echt";
        while (!stop) {
            ::rename(folder.c_str(), parked.c_str());
            ::symlink(outside_.c_str(), folder.c_str());
            std::this_thread::yield();
            ::unlink(folder.c_str());
            ::rename(parked.c_str(), folder.c_str());
        }
    });
    std::vector<std::thread> pages;
    for (int i = 0; i < 3; ++i) {
        pages.emplace_back([&, i] {
            const std::string mine = "neu-" + std::to_string(i);
            while (!stop) {
                written += write("dokumente%2Fgeheim.txt", mine).ok() ? 1 : 0;
                const auto read = call("read_file", at("dokumente/geheim.txt"));
                leaked += read.ok() && read.value().bytes == "GEHEIM" ? 1 : 0;
                (void)call("mkdir", at("dokumente/angelegt/tief", recursive));
                (void)call("remove", at("dokumente/angelegt", recursive));
                (void)call("remove", at("dokumente/geheim.txt"));
            }
        });
    }
    std::this_thread::sleep_for(3s);
    stop = true;
    for (auto& page : pages) {
        page.join();
    }
    swapper.join();
    EXPECT_GT(written, 0);
    EXPECT_EQ(leaked, 0);
    EXPECT_EQ(outside_state(), before);
}

// In a forked writer run by root: goes on as an ordinary user, as students run the program, who
// lack the privilege to name an open unnamed file through its descriptor alone.
void write_as_student(const fs::path& top, const fs::path& app_data) {
    if (::geteuid() != 0) {
        return;
    }
    constexpr auto readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(top, readable);
    fs::permissions(app_data, readable);
    fs::permissions(app_data / "dokumente", fs::perms::all);
    constexpr uid_t nobody = 65534;
    if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0) {
        ::_exit(2);
    }
}

// The kernel itself ends the writer halfway: past the file size limit a write raises SIGXFSZ,
// which ends the process then and there, so there is no race to win against a busy machine.
TEST_F(FileWalls, AWriterKilledMidWriteLeavesTheOldFileAndNothingElse) {
    const std::string old = "%PDF-1.7 die alte Fassung";
    ASSERT_TRUE(write("dokumente%2Fskript.pdf", old).ok());
    constexpr rlim_t limit = rlim_t{1} << 20;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        write_as_student(folder_.path(), app_data_);
        sigset_t blocked;
        ::sigemptyset(&blocked);
        ::sigaddset(&blocked, SIGXFSZ);
        const rlimit size{limit, limit};
        // Not dumpable: the killed writer leaves no core file anywhere.
        if (::signal(SIGXFSZ, SIG_DFL) == SIG_ERR ||
            ::sigprocmask(SIG_UNBLOCK, &blocked, nullptr) != 0 ||
            ::prctl(PR_SET_DUMPABLE, 0) != 0 || ::setrlimit(RLIMIT_FSIZE, &size) != 0) {
            ::_exit(2);
        }
        (void)write("dokumente%2Fskript.pdf", std::string(4 * limit, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        << "the writer was not ended halfway, status " << status;
    EXPECT_EQ(content("dokumente/skript.pdf"), old);
    // No half-written spare file stays behind to fill the disk, seen by nobody.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(app_data_ / "dokumente")) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"skript.pdf"});
    // The next write goes through as usual.
    ASSERT_TRUE(write("dokumente%2Fskript.pdf", "%PDF-neu").ok());
    EXPECT_EQ(content("dokumente/skript.pdf"), "%PDF-neu");
}

TEST_F(FileWalls, ASpareFileGetsItsNameOnlyOnceItIsWhole) {
    const fs::path folder = app_data_ / "dokumente";
    const unique_fd watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    ASSERT_TRUE(watch.valid());
    ASSERT_GE(::inotify_add_watch(watch.get(), folder.c_str(), IN_MODIFY), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        write_as_student(folder_.path(), app_data_);
        ::_exit(write("dokumente%2Fskript.pdf", std::string(std::size_t{4} << 20, 'n')).ok() ? 0
                                                                                             : 1);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(content("dokumente/skript.pdf").size(), std::size_t{4} << 20);
    // No byte was written into the spare file while it had a name in the folder.
    std::vector<std::string> written_named;
    alignas(inotify_event) char events[1 << 16];
    for (ssize_t got = 0; (got = ::read(watch.get(), events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // An unnamed file's writes are reported under "#" and its inode number.
            if (event->len > 0 && std::string_view(event->name).starts_with(".zahlenhain-")) {
                written_named.emplace_back(event->name);
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    EXPECT_EQ(written_named, std::vector<std::string>{});
}

TEST_F(FileWalls, ParallelWritesLeaveOneWholeVersion) {
    constexpr std::size_t size = std::size_t{1} << 20;
    std::vector<std::thread> writers;
    std::atomic<int> failed = 0;
    for (char fill = 'a'; fill < 'a' + 8; ++fill) {
        writers.emplace_back([&, fill] {
            for (int round = 0; round < 10; ++round) {
                failed += write("dokumente%2Fskript.pdf", std::string(size, fill)).ok() ? 0 : 1;
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(failed, 0);
    const std::string last = content("dokumente/skript.pdf");
    ASSERT_EQ(last.size(), size);
    EXPECT_EQ(last, std::string(size, last.front()));
    // No spare file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(app_data_ / "dokumente"), {}), 1);
}

TEST_F(FileWalls, AHardLinkToAnOutsideFileIsReplacedNotWrittenThrough) {
    fs::create_hard_link(outside_ / "geheim.txt", app_data_ / "dokumente/hart.pdf");
    ASSERT_TRUE(write("dokumente%2Fhart.pdf", "%PDF-neu").ok());
    EXPECT_EQ(content("dokumente/hart.pdf"), "%PDF-neu");
    std::ifstream in(outside_ / "geheim.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "GEHEIM");
}

TEST_F(FileWalls, OverlongPathsAreRefusedBeforeAnyResolution) {
    std::string megabyte;
    while (megabyte.size() < (std::size_t{1} << 20)) {
        megabyte += "a/";
    }
    std::string deep;
    for (int i = 0; i < 300; ++i) {
        deep += "a/";
    }
    const std::string too_long = "path too long: 1048576 bytes, at most 4096";
    const std::string too_deep = "path has too many segments: 300, at most 256";
    const std::vector<std::pair<invoke_result, std::string>> cases{
        {call("exists", at(megabyte)), too_long},
        {call("mkdir", at(megabyte, recursive)), too_long},
        {call("read_file", at(megabyte)), too_long},
        {write(megabyte, "x"), too_long},
        {call("exists", at(deep)), too_deep},
        {call("remove", at(deep, recursive)), too_deep},
    };
    for (const auto& [outcome, text] : cases) {
        expect_refused(outcome, error_code::invalid_argument, text);
    }
}

} // namespace
} // namespace zahlenhain::shell
