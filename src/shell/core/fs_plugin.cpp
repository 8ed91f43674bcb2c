#include "fs_plugin.hpp"

#include "percent_encoding.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace zahlenhain::shell {

namespace fs = std::filesystem;

namespace {

// The operating system's message in the form the front end logs: "No such file or directory
// (os error 2)".
std::string os_error(int number) {
    return std::string(std::strerror(number)) + " (os error " + std::to_string(number) + ")";
}

error io_failure(const std::string& what, const std::string& path, int number) {
    return fail(error_code::io_error, what + path + " with error: " + os_error(number));
}

// A move-only file descriptor, closed at the end of its scope unless closed before.
class file_descriptor {
public:
    explicit file_descriptor(int fd) noexcept : fd_(fd) {}
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    ~file_descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    // 0, or the error number of the close; a delayed write-back error may show only here. An
    // interrupted close has still released the descriptor on Linux, so it is not retried.
    int close() noexcept {
        if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) {
            return errno;
        }
        return 0;
    }

private:
    int fd_;
};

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
        if (!options["baseDir"].is_number_integer()) {
            return invalid_args(command, "options", "baseDir must be an integer");
        }
        args.base_dir = options["baseDir"].get<int>();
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
    std::error_code failure;
    if (flag(args.options, "recursive")) {
        fs::create_directories(path.joined, failure);
    } else {
        // Unlike std::filesystem, an existing folder is an error here, as the page expects.
        if (::mkdir(path.joined.c_str(), 0777) != 0) {
            failure = std::error_code(errno, std::generic_category());
        }
    }
    if (failure) {
        return io_failure("failed to create directory at path: ", args.path, failure.value());
    }
    return invoke_payload::of_json(nullptr);
}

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
    file_descriptor file(
        ::open(path.joined.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) {
        return io_failure("failed to open file at path: ", args.path, errno);
    }
    const std::string& bytes = *call.raw_body;
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return io_failure("failed to write bytes to file at path: ", args.path, errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (const int number = file.close()) {
        return io_failure("failed to write bytes to file at path: ", args.path, number);
    }
    return invoke_payload::of_json(nullptr);
}

invoke_result fs_plugin::exists(const invoke_call& call) const {
    auto target = resolve("exists", call);
    if (!target.ok()) {
        return target.failure();
    }
    const auto& [args, path] = target.value();
    struct stat info {};
    return invoke_payload::of_json(::stat(path.joined.c_str(), &info) == 0);
}

invoke_result fs_plugin::read_file(const invoke_call& call) const {
    auto target = resolve("read_file", call);
    if (!target.ok()) {
        return target.failure();
    }
    const auto& [args, path] = target.value();
    const file_descriptor file(::open(path.joined.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        return io_failure("failed to open file at path: ", args.path, errno);
    }
    std::string bytes;
    // Sized once for the whole document instead of doubling through a PDF of many megabytes.
    if (struct stat info{}; ::fstat(file.get(), &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char block[65536];
    while (true) {
        const ssize_t n = ::read(file.get(), block, sizeof block);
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
    const fs::path& doomed = path.joined;
    std::error_code failure;
    if (flag(args.options, "recursive")) {
        if (fs::remove_all(doomed, failure) == 0 && !failure) {
            failure = std::make_error_code(std::errc::no_such_file_or_directory);
        }
    } else if (!fs::remove(doomed, failure) && !failure) {
        failure = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (failure) {
        return io_failure("failed to remove path: ", args.path, failure.value());
    }
    return invoke_payload::of_json(nullptr);
}

} // namespace zahlenhain::shell
