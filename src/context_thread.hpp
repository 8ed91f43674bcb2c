#pragma once
// Builds the application context on its own thread: the constructor is one long generated
// routine, so it gets an 8 MiB stack instead of whatever the main thread has left.

#include "shell/core/app_context.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zahlenhain {

inline constexpr std::string_view context_thread_name = "builds the generated app context";
inline constexpr std::size_t context_thread_stack = 8 * 1024 * 1024;
// Written after the thread's own report when the constructor failed fatally.
inline constexpr std::string_view context_failed_line =
    "generated app context failed fatally while being built\n";

// The context, or nothing after the thread reported a fatal failure on standard error. Throws
// fatal_error when the thread cannot be created.
std::optional<shell::app_context> build_context_on_thread(shell::asset_descriptor descriptor);

} // namespace zahlenhain
