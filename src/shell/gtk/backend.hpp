#pragma once

#include "shell/core/builder.hpp"

namespace zahlenhain::shell::gtk {

// The WebKitGTK backend for builder::run.
std::variant<int, run_error> run_application(application_spec spec);

} // namespace zahlenhain::shell::gtk
