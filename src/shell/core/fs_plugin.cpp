#include "fs_plugin.hpp"

#include "os_error.hpp"
#include "percent_encoding.hpp"
#include "random_bytes.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zahlenhain::shell {

namespace {

// Resolution led out of the data folder: the kernel refused to follow it there.
bool led_out(int number) {
    return number == EXDEV;
}

error io_failure(const std::string& what, const std::string& path, int number) {
    if (led_out(number)) {
        return fail(error_code::forbidden_path, "forbidden path: " + path);
    }
    return fail(error_code::io_error, what + path + " with error: " + os_error(number));
}

error invalid_args(std::string_view command, std::string_view key, std::string_view why) {
    return fail(error_code::invalid_argument, "invalid args `" + std::string(key) +
                                                  "` for command `" + std::string(command) +
                                                  "`: " + std::string(why));
}

result<path_args> read_options(std::string_view command, path_args args,
                               const nlohmann::json& options) {
    if (options.is_null()) {
        return args;
    }
    if (!options.is_object()) {
        return invalid_args(command, "options", "expected an object");
    }
    if (options.contains("baseDir") && !options["baseDir"].is_null()) {
        const auto& base = options["baseDir"];
        if (!base.is_number_integer()) {
            return invalid_args(command, "options", "baseDir must be an integer");
        }
        // Read whole: narrowed to int, 4294967310 would pass for 14.
        const bool fits = base.is_number_unsigned() ? base.get<std::uint64_t>() <= INT_MAX
                                                    : base.get<std::int64_t>() >= INT_MIN &&
                                                          base.get<std::int64_t>() <= INT_MAX;
        if (!fits) {
            return fail(error_code::invalid_argument, "unsupported base directory: " + base.dump());
        }
        args.base_dir = base.get<int>();
    }
    args.options = options;
    return args;
}

result<path_args> parse_args(std::string_view command, const nlohmann::json& json) {
    if (!json.contains("path") || !json["path"].is_string()) {
        return invalid_args(command, "path", "missing or not a string");
    }
    path_args args{json["path"].get<std::string>(), std::nullopt};
    return read_options(command, std::move(args),
                        json.contains("options") ? json["options"] : nlohmann::json());
}

bool flag(const nlohmann::json& options, const char* name) {
    return options.contains(name) && options[name].is_boolean() && options[name].get<bool>();
}

// 0 when all bytes went out and reached the disk, else the error number.
int write_to_disk(int fd, const std::string& bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A fresh hidden name beside the target; no page names it, and O_EXCL makes it ours alone.
result<std::string> temporary_name() {
    std::array<unsigned char, 8> random{};
    if (auto filled = fill_random(random); !filled.ok()) {
        return filled.failure();
    }
    std::string name = ".zahlenhain-";
    for (const unsigned char byte : random) {
        constexpr std::string_view hex = "0123456789abcdef";
        name.push_back(hex[byte >> 4]);
        name.push_back(hex[byte & 0xF]);
    }
    return name + ".tmp";
}

// A spare file written whole and on the disk under its hidden name, or why not.
struct spare_outcome {
    int number = 0;
    // False when the error came from creating the file, before any byte was written.
    bool opened = true;
};

// The bytes in a file that has no name until it is whole, so a writer killed halfway leaves
// nothing behind. Nothing when the folder's file system has no unnamed files or the file cannot
// be given a name here (linking an open descriptor by itself needs a privilege; its path under
// /proc does not).
std::optional<spare_outcome> write_unnamed(int folder, const std::string& spare,
                                           const std::string& bytes) {
    unique_fd file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    if (!file.valid()) {
        return std::nullopt;
    }
    if (const int number = write_to_disk(file.get(), bytes); number != 0) {
        return spare_outcome{number};
    }
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    if (::linkat(file.get(), "", folder, spare.c_str(), AT_EMPTY_PATH) != 0 &&
        ::linkat(AT_FDCWD, self.c_str(), folder, spare.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        return std::nullopt;
    }
    if (const int closed = file.close(); closed != 0) {
        ::unlinkat(folder, spare.c_str(), 0);
        return spare_outcome{closed};
    }
    return spare_outcome{};
}

// The same under its name from the start, where unnamed files are not to be had.
spare_outcome write_named(int folder, const std::string& spare, const std::string& bytes) {
    unique_fd file(::openat(folder, spare.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.valid()) {
        return {errno, false};
    }
    int number = write_to_disk(file.get(), bytes);
    if (const int closed = file.close(); number == 0) {
        number = closed;
    }
    if (number != 0) {
        ::unlinkat(folder, spare.c_str(), 0);
    }
    return {number};
}

} // namespace

result<fs_plugin::target> fs_plugin::checked(result<path_args> args) const {
    if (!args.ok()) {
        return args.failure();
    }
    auto path = guard_.check(args.value().path, args.value().base_dir);
    if (!path.ok()) {
        return path.failure();
    }
    return target{std::move(args).value(), std::move(path).value()};
}

result<fs_plugin::target> fs_plugin::resolve(std::string_view command,
                                             const invoke_call& call) const {
    return checked(parse_args(command, call.args));
}

std::optional<invoke_result> fs_plugin::handle(std::string_view command,
                                               const invoke_call& call) const {
    if (command == "mkdir") {
        return mkdir(call);
    }
    if (command == "write_file") {
        return write_file(call);
    }
    if (command == "exists") {
        return exists(call);
    }
    if (command == "read_file") {
        return read_file(call);
    }
    if (command == "remove") {
        return remove(call);
    }
    return std::nullopt;
}

invoke_result fs_plugin::mkdir(const invoke_call& call) const {
    auto target = resolve("mkdir", call);
    if (!target.ok()) {
        return target.failure();
    }
    const auto& [args, path] = target.value();
    const std::string failed = "failed to create directory at path: ";
    if (flag(args.options, "recursive")) {
        if (const int number = folder_.create_folders(path.relative)) {
            return io_failure(failed, args.path, number);
        }
        return invoke_payload::of_json(nullptr);
    }
    auto entry = folder_.entry(path.relative, true);
    if (!entry.ok()) {
        return io_failure(failed, args.path, entry.error);
    }
    // The folder itself, "." or "..": all of them exist. An existing folder is an error here.
    if (!entry.value.plain()) {
        return io_failure(failed, args.path, EEXIST);
    }
    if (::mkdirat(entry.value.parent.get(), entry.value.name.c_str(), 0777) != 0) {
        return io_failure(failed, args.path, errno);
    }
    return invoke_payload::of_json(nullptr);
}

// The bytes go to a new file beside the target, reach the disk, and only then take its name in
// one rename: a crash or a killed process leaves the old version (and, where the file system has
// unnamed files, no spare file either), parallel writes leave one of them whole, and a hard link
// to the old file is replaced instead of written through.
invoke_result fs_plugin::write_file(const invoke_call& call) const {
    if (!call.raw_body) {
        return fail(error_code::invalid_argument, "unexpected invoke body");
    }
    const auto encoded_path = call.header("path");
    if (!encoded_path) {
        return fail(error_code::invalid_argument, "missing file path");
    }
    auto decoded = percent_decode_utf8(*encoded_path);
    if (!decoded.ok()) {
        return fail(error_code::invalid_argument, "path is not a valid UTF-8");
    }
    nlohmann::json options = nullptr;
    if (const auto text = call.header("options")) {
        options = nlohmann::json::parse(*text, nullptr, false);
        if (options.is_discarded()) {
            return invalid_args("write_file", "options", "not valid JSON");
        }
    }
    auto target = checked(read_options("write_file", {decoded.value(), std::nullopt}, options));
    if (!target.ok()) {
        return target.failure();
    }
    const auto& [args, path] = target.value();
    const std::string failed_open = "failed to open file at path: ";
    const std::string failed_write = "failed to write bytes to file at path: ";
    auto entry = folder_.entry(path.relative);
    if (!entry.ok()) {
        return io_failure(failed_open, args.path, entry.error);
    }
    const auto& [folder, name] = entry.value;
    if (!entry.value.plain()) {
        return io_failure(failed_open, args.path, EISDIR);
    }
    auto temporary = temporary_name();
    if (!temporary.ok()) {
        return temporary.failure();
    }
    const std::string& spare = temporary.value();
    auto written = write_unnamed(folder.get(), spare, *call.raw_body);
    if (!written) {
        written = write_named(folder.get(), spare, *call.raw_body);
    }
    if (written->number != 0) {
        return io_failure(written->opened ? failed_write : failed_open, args.path, written->number);
    }
    if (::renameat(folder.get(), spare.c_str(), folder.get(), name.c_str()) != 0) {
        const int number = errno;
        ::unlinkat(folder.get(), spare.c_str(), 0);
        return io_failure(failed_open, args.path, number);
    }
    return invoke_payload::of_json(nullptr);
}

invoke_result fs_plugin::exists(const invoke_call& call) const {
    auto target = resolve("exists", call);
    if (!target.ok()) {
        return target.failure();
    }
    const auto& [args, path] = target.value();
    const auto found = folder_.open(path.relative, O_PATH);
    if (found.ok()) {
        return invoke_payload::of_json(true);
    }
    // Missing is an answer; anything else (a link out, a loop, a path past the kernel's limit)
    // means the path cannot be judged, and the call is refused.
    if (found.error == ENOENT || found.error == ENOTDIR) {
        return invoke_payload::of_json(false);
    }
    return io_failure("failed to check path: ", args.path, found.error);
}

invoke_result fs_plugin::read_file(const invoke_call& call) const {
    auto target = resolve("read_file", call);
    if (!target.ok()) {
        return target.failure();
    }
    const auto& [args, path] = target.value();
    const auto opened = folder_.open(path.relative, O_RDONLY);
    if (!opened.ok()) {
        return io_failure("failed to open file at path: ", args.path, opened.error);
    }
    const int file = opened.value.get();
    std::string bytes;
    // Sized once for the whole document instead of doubling through a PDF of many megabytes.
    if (struct stat info{}; ::fstat(file, &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char block[65536];
    while (true) {
        const ssize_t n = ::read(file, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return io_failure("failed to read file at path: ", args.path, errno);
        }
        if (n == 0) {
            break;
        }
        bytes.append(block, static_cast<std::size_t>(n));
    }
    return invoke_payload::of_bytes(std::move(bytes));
}

invoke_result fs_plugin::remove(const invoke_call& call) const {
    auto target = resolve("remove", call);
    if (!target.ok()) {
        return target.failure();
    }
    const auto& [args, path] = target.value();
    const std::string failed = "failed to remove path: ";
    auto entry = folder_.entry(path.relative);
    if (!entry.ok()) {
        return io_failure(failed, args.path, entry.error);
    }
    const auto& [folder, name] = entry.value;
    if (!entry.value.plain()) {
        const auto named = folder_.open(path.relative, O_PATH);
        if (named.ok() && folder_.is_root(named.value.get())) {
            return fail(error_code::forbidden_path,
                        failed + args.path + " with error: the app-data folder itself is kept");
        }
        return io_failure(failed, args.path, named.ok() ? EINVAL : named.error);
    }
    int number = 0;
    if (flag(args.options, "recursive")) {
        number = data_folder::remove_tree(folder.get(), name);
    } else if (::unlinkat(folder.get(), name.c_str(), 0) != 0) {
        number = errno;
        // An empty folder goes as a file would.
        if ((number == EISDIR || number == EPERM) &&
            ::unlinkat(folder.get(), name.c_str(), AT_REMOVEDIR) == 0) {
            number = 0;
        } else if (number == EISDIR || number == EPERM) {
            number = errno;
        }
    }
    if (number != 0) {
        return io_failure(failed, args.path, number);
    }
    return invoke_payload::of_json(nullptr);
}

} // namespace zahlenhain::shell
