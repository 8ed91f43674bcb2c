#pragma once

#include <cstring>
#include <string>

namespace zahlenhain::shell {

// The operating system's message in the form the front end logs: "No such file or directory
// (os error 2)".
inline std::string os_error(int number) {
    return std::string(std::strerror(number)) + " (os error " + std::to_string(number) + ")";
}

} // namespace zahlenhain::shell
