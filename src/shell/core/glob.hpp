#pragma once

#include <string>
#include <string_view>

namespace zahlenhain::shell {

struct glob_options {
    bool case_sensitive = true;
};

// Path globs: "*" and "?" never cross "/", "**" as a whole segment spans any number of folders,
// "[abc]" / "[!abc]" match one character of a class. A leading dot needs no literal match.
bool glob_match(std::string_view pattern, std::string_view text, glob_options options = {});

} // namespace zahlenhain::shell
