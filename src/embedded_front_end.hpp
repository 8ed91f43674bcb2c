#pragma once
// Declarations of what the front-end embedding step generates at build time.

#include "shell/core/embedded_assets.hpp"

#include <string_view>

namespace zahlenhain::generated {

shell::asset_descriptor front_end_descriptor() noexcept;
std::string_view window_icon_png() noexcept;

} // namespace zahlenhain::generated
