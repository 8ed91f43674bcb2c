#pragma once

#include "shell/core/app_context.hpp"

namespace zahlenhain {

// The whole application context from compiled-in constants; throws fatal_error when one of them
// does not parse, which is a defect of the build and never depends on the machine.
shell::app_context build_context(shell::asset_descriptor descriptor);

} // namespace zahlenhain
