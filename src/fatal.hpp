#pragma once
// Fatal endings of the start-up: a defect or a missing platform piece that no user action can
// mend. The report names the thread and the source location; the process exits with 101.

#include <stdexcept>
#include <string>
#include <string_view>

namespace zahlenhain {

inline constexpr int fatal_exit_code = 101;

class fatal_error : public std::runtime_error {
public:
    fatal_error(const std::string& message, const char* file, int line)
        : std::runtime_error(message), file_(file), line_(line) {}
    const char* file() const noexcept { return file_; }
    int line() const noexcept { return line_; }

private:
    const char* file_;
    int line_;
};

#if defined(__FILE_NAME__)
#define ZAHLENHAIN_SOURCE_FILE __FILE_NAME__
#else
#define ZAHLENHAIN_SOURCE_FILE __FILE__
#endif
#define ZAHLENHAIN_FATAL(message)                                                                  \
    throw ::zahlenhain::fatal_error((message), ZAHLENHAIN_SOURCE_FILE, __LINE__)

// "thread 'NAME' failed fatally at FILE:LINE: MESSAGE" on standard error.
void report_fatal(std::string_view thread, const fatal_error& failure) noexcept;

// Reports on the main thread and ends the process with exit code 101.
[[noreturn]] void die(const fatal_error& failure) noexcept;

} // namespace zahlenhain
