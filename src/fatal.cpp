/*
 * Formats fatal errors for standard error and ends the process.
 */
#include "fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace zahlenhain {

void report_fatal(std::string_view thread, const fatal_error& failure) noexcept {
    std::fprintf(stderr, "thread '%.*s' failed fatally at %s:%d: %s\n",
                 static_cast<int>(thread.size()), thread.data(), failure.file(), failure.line(),
                 failure.what());
    std::fflush(stderr);
}

void die(const fatal_error& failure) noexcept {
    report_fatal("main", failure);
    // std::_Exit need not flush stdio buffers, so pending standard output is written out first.
    std::fflush(stdout);
    std::_Exit(fatal_exit_code);
}

} // namespace zahlenhain
