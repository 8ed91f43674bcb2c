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

bool match_segment(std::string_view pattern, std::string_view text, const glob_options& options) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star_p = std::string_view::npos;
    std::size_t star_t = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star_p = ++p;
            star_t = t;
            continue;
        }
        if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            ++t;
            continue;
        }
        if (p < pattern.size() && pattern[p] == '[' && pattern.find(']', p + 2) != pattern.npos) {
            std::size_t next = p;
            if (match_class(pattern, next, text[t], options)) {
                p = next;
                ++t;
                continue;
            }
        } else if (p < pattern.size() && fold(pattern[p], options) == fold(text[t], options)) {
            ++p;
            ++t;
            continue;
        }
        if (star_p == std::string_view::npos) {
            return false;
        }
        p = star_p;
        t = ++star_t;
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool match_segments(const std::vector<std::string_view>& pattern, std::size_t p,
                    const std::vector<std::string_view>& text, std::size_t t,
                    const glob_options& options) {
    if (p == pattern.size()) {
        return t == text.size();
    }
    if (pattern[p] == "**") {
        for (std::size_t skip = t; skip <= text.size(); ++skip) {
            if (match_segments(pattern, p + 1, text, skip, options)) {
                return true;
            }
        }
        return false;
    }
    return t < text.size() && match_segment(pattern[p], text[t], options) &&
           match_segments(pattern, p + 1, text, t + 1, options);
}

} // namespace

bool glob_match(std::string_view pattern, std::string_view text, glob_options options) {
    return match_segments(segments(pattern), 0, segments(text), 0, options);
}

} // namespace zahlenhain::shell
