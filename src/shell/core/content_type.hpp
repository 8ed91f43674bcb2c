#pragma once

#include <string_view>

namespace zahlenhain::shell {

// The content's signature decides first (except for ".svg", whose text carries none), then the
// text after the last "." of the path; anything unknown is served as "text/html".
std::string_view content_type_for(std::string_view path, std::string_view bytes) noexcept;

} // namespace zahlenhain::shell
