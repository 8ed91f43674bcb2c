#pragma once
// The ids of the bridge calls the host received lately. The page's bridge gives every call an id
// of its own and, when the web view refuses a request, sends the call once more through the
// message channel; the refused request may have reached the host all the same, so a second
// arrival of an id must not run the command again.

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace zahlenhain::shell {

class call_ledger {
public:
    using clock = std::chrono::steady_clock;
    // A retry follows its refused request within moments; two minutes leave room for a busy
    // machine. The count bounds what a page making calls in a loop can make the host hold.
    static constexpr clock::duration memory = std::chrono::minutes(2);
    static constexpr std::size_t max_ids = 4096;

    // True for the first arrival of the id; false while it is remembered.
    bool first_arrival(std::string_view id, clock::time_point now = clock::now());

private:
    std::mutex mutex_;
    std::deque<std::pair<clock::time_point, std::string>> arrivals_; // oldest first
    std::unordered_set<std::string> ids_;
};

} // namespace zahlenhain::shell
