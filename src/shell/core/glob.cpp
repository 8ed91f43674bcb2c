#include "glob.hpp"

#include <cctype>
#include <vector>

namespace zahlenhain::shell {

namespace {

std::vector<std::string_view> segments(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('/', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

char fold(char c, const glob_options& options) {
    return options.case_sensitive ? c
                                  : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Matches a class starting at pattern[p] == '['; advances p past it. Returns false on no match.
bool match_class(std::string_view pattern, std::size_t& p, char c, const glob_options& options) {
    std::size_t i = p + 1;
    bool negate = false;
    if (i < pattern.size() && pattern[i] == '!') {
        negate = true;
        ++i;
    }
    bool matched = false;
    bool first = true;
    for (; i < pattern.size() && (first || pattern[i] != ']'); ++i, first = false) {
        if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
            if (fold(pattern[i], options) <= fold(c, options) &&
                fold(c, options) <= fold(pattern[i + 2], options)) {
                matched = true;
            }
            i += 2;
        } else if (fold(pattern[i], options) == fold(c, options)) {
            matched = true;
        }
    }
    p = i + 1; // past ']'
    return matched != negate;
}

// One scan for both levels: "*" spans any run of characters and "**" any run of segments, and on
// a mismatch only the latest of them takes one more element, so no split is tried twice. (Trying
// every split recursively grew exponentially with the number of "**".) `step(p, t)` is the
// pattern position after element t matched at p, or npos.
template <class IsStar, class Step>
bool wildcard_scan(std::size_t pattern_size, std::size_t text_size, IsStar is_star, Step step) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star_p = std::string_view::npos;
    std::size_t star_t = 0;
    while (t < text_size) {
        if (p < pattern_size && is_star(p)) {
            star_p = ++p;
            star_t = t;
            continue;
        }
        if (const auto next = p < pattern_size ? step(p, t) : std::string_view::npos;
            next != std::string_view::npos) {
            p = next;
            ++t;
            continue;
        }
        if (star_p == std::string_view::npos) {
            return false;
        }
        p = star_p;
        t = ++star_t;
    }
    while (p < pattern_size && is_star(p)) {
        ++p;
    }
    return p == pattern_size;
}

bool match_segment(std::string_view pattern, std::string_view text, const glob_options& options) {
    return wildcard_scan(
        pattern.size(), text.size(), [&](std::size_t p) { return pattern[p] == '*'; },
        [&](std::size_t p, std::size_t t) -> std::size_t {
            if (pattern[p] == '?') {
                return p + 1;
            }
            if (pattern[p] == '[' && pattern.find(']', p + 2) != pattern.npos) {
                std::size_t next = p;
                return match_class(pattern, next, text[t], options) ? next : std::string_view::npos;
            }
            return fold(pattern[p], options) == fold(text[t], options) ? p + 1
                                                                       : std::string_view::npos;
        });
}

bool match_segments(const std::vector<std::string_view>& pattern,
                    const std::vector<std::string_view>& text, const glob_options& options) {
    return wildcard_scan(
        pattern.size(), text.size(), [&](std::size_t p) { return pattern[p] == "**"; },
        [&](std::size_t p, std::size_t t) {
            return match_segment(pattern[p], text[t], options) ? p + 1 : std::string_view::npos;
        });
}

} // namespace

bool glob_match(std::string_view pattern, std::string_view text, glob_options options) {
    return match_segments(segments(pattern), segments(text), options);
}

} // namespace zahlenhain::shell
