#pragma once
// The resolved permission table of this application, compiled in as constant data.

#include "shell/core/permission_table.hpp"

namespace zahlenhain {

const shell::permission_table& permission_table() noexcept;

} // namespace zahlenhain
