/*
 * Remembers call ids in arrival order under a mutex and forgets the oldest first, by age or by
 * count.
 */
#include "call_ledger.hpp"

namespace zahlenhain::shell {

bool call_ledger::first_arrival(std::string_view id, clock::time_point now) {
    const std::lock_guard lock(mutex_);
    while (!arrivals_.empty() &&
           (now - arrivals_.front().first > memory || arrivals_.size() >= max_ids)) {
        // Erase before popping: the id is read from the queue's front.
        ids_.erase(arrivals_.front().second);
        arrivals_.pop_front();
    }
    if (!ids_.emplace(id).second) {
        return false;
    }
    arrivals_.emplace_back(now, std::string(id));
    return true;
}

} // namespace zahlenhain::shell
