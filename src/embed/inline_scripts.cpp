/*
 * Finds script elements in one forward pass over the HTML, without building a tree. The main loop
 * jumps from one "<" to the next, steps over comments, and hands a script's start tag to
 * scan_attributes, which finds its end and looks for src. The text up to the closing tag is then
 * taken, and the search goes on from there.
 */
#include "inline_scripts.hpp"

#include <cctype>

namespace zahlenhain::embed {

namespace {

// The prefix must be lower case, since only the text is lowered. A prefix that would run past the
// end does not match.
bool starts_with_ignoring_case(std::string_view text, std::size_t at, std::string_view prefix) {
    if (at + prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Scans the attributes of a start tag from `at` to its ">"; reports whether one is named src.
std::size_t scan_attributes(std::string_view html, std::size_t at, bool& has_src) {
    has_src = false;
    while (at < html.size()) {
        // A slash separates attributes just as a space does.
        while (at < html.size() && (is_space(html[at]) || html[at] == '/')) {
            ++at;
        }
        if (at >= html.size() || html[at] == '>') {
            return at;
        }
        const std::size_t name_start = at;
        while (at < html.size() && !is_space(html[at]) && html[at] != '=' && html[at] != '>' &&
               html[at] != '/') {
            ++at;
        }
        // The length check rules out longer names that start the same way, such as srcset.
        if (at - name_start == 3 && starts_with_ignoring_case(html, name_start, "src")) {
            has_src = true;
        }
        while (at < html.size() && is_space(html[at])) {
            ++at;
        }
        if (at < html.size() && html[at] == '=') {
            ++at;
            while (at < html.size() && is_space(html[at])) {
                ++at;
            }
            if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
                const char quote = html[at];
                // Skipping the whole quoted value keeps a ">" inside it, as in title="a>b", from
                // ending the tag. A quote that never closes runs to the end of the input.
                const auto end = html.find(quote, at + 1);
                at = end == std::string_view::npos ? html.size() : end + 1;
            } else {
                while (at < html.size() && !is_space(html[at]) && html[at] != '>') {
                    ++at;
                }
            }
        }
    }
    return at;
}

} // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
    std::vector<std::string> scripts;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            const auto end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        // With "<" at 0, the name fills 1 to 6 and position 7 has to end it, so "<scripts>" is not
        // taken.
        const bool script_tag = starts_with_ignoring_case(html, at + 1, "script") &&
                                at + 7 < html.size() &&
                                (is_space(html[at + 7]) || html[at + 7] == '>');
        if (!script_tag) {
            ++at;
            continue;
        }
        bool has_src = false;
        const std::size_t tag_end = scan_attributes(html, at + 7, has_src);
        // The tag never ends, so there is no content to take.
        if (tag_end >= html.size()) {
            break;
        }
        const std::size_t content_start = tag_end + 1;
        std::size_t close = content_start;
        // Only "</script" ends the content; other "<" characters belong to the script. Without a
        // closing tag, the rest of the input counts as content.
        while (close < html.size() &&
               !(html[close] == '<' && starts_with_ignoring_case(html, close + 1, "/script"))) {
            ++close;
        }
        if (!has_src && close > content_start) {
            scripts.emplace_back(html.substr(content_start, close - content_start));
        }
        // Continues at the closing tag, so markup-like text inside a script is not searched for
        // further scripts.
        at = close;
    }
    return scripts;
}

} // namespace zahlenhain::embed
