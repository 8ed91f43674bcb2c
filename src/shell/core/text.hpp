/*
 * Compares two texts for equality byte by byte, folding case by the current C locale.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zahlenhain::shell {

inline bool equals_ignoring_case(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace zahlenhain::shell
