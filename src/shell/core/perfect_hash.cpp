/*
 * Builds the tables that let perfect_hash_index find the only slot a key can have. Keys are spread
 * over buckets by a seeded hash, then each non-empty bucket gets a displacement whose hash sends
 * its keys to free, distinct slots. If a bucket finds none, everything placed so far is dropped
 * and the next seed starts afresh. A lookup must use the same seed, displacements and number of
 * slots as the build.
 */
#include "perfect_hash.hpp"

#include <algorithm>
#include <numeric>
#include <set>

namespace zahlenhain::shell {

namespace {
// Four keys per bucket keeps the displacement table small and the search short.
constexpr std::size_t keys_per_bucket = 4;
constexpr std::uint32_t max_displacement = 1u << 24;
constexpr std::uint64_t max_seeds = 64;
} // namespace

result<built_perfect_hash> build_perfect_hash(std::span<const std::string_view> keys) {
    built_perfect_hash built;
    const std::size_t n = keys.size();
    if (n == 0) {
        // Without keys the displacements stay empty, which slot_of answers with nothing.
        return built;
    }
    std::set<std::string_view> seen;
    for (const auto key : keys) {
        if (!seen.insert(key).second) {
            return fail(error_code::invalid_argument,
                        "cannot build perfect hash: duplicate key " + std::string(key));
        }
    }
    // Rounded up: nine keys give (9 + 3) / 4 = 3 buckets.
    const std::size_t bucket_count = (n + keys_per_bucket - 1) / keys_per_bucket;
    for (std::uint64_t seed = 1;; ++seed) {
        std::vector<std::vector<std::size_t>> buckets(bucket_count);
        for (std::size_t i = 0; i < n; ++i) {
            buckets[seeded_hash(seed, keys[i]) % bucket_count].push_back(i);
        }
        std::vector<std::size_t> order(bucket_count);
        std::iota(order.begin(), order.end(), 0);
        // The fullest buckets are placed first, while many slots are still free. The order also
        // puts empty buckets last, which the break below relies on.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return buckets[a].size() > buckets[b].size();
        });
        std::vector<bool> taken(n, false);
        std::vector<std::uint32_t> displacements(bucket_count, 0);
        std::vector<std::size_t> slot_of_key(n, 0);
        bool placed_all = true;
        for (const std::size_t b : order) {
            if (buckets[b].empty()) {
                break;
            }
            bool placed = false;
            for (std::uint32_t d = 1; d < max_displacement && !placed; ++d) {
                std::vector<std::size_t> slots;
                for (const std::size_t k : buckets[b]) {
                    const std::size_t slot = seeded_hash(d, keys[k]) % n;
                    // The search in slots catches two keys of this bucket meeting; taken is marked
                    // only once the whole bucket fits, so a failed try leaves no trace.
                    if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) {
                        break;
                    }
                    slots.push_back(slot);
                }
                if (slots.size() == buckets[b].size()) {
                    for (std::size_t j = 0; j < slots.size(); ++j) {
                        taken[slots[j]] = true;
                        slot_of_key[buckets[b][j]] = slots[j];
                    }
                    displacements[b] = d;
                    placed = true;
                }
            }
            if (!placed) {
                placed_all = false;
                break;
            }
        }
        if (placed_all) {
            built.seed = seed;
            built.displacements = std::move(displacements);
            built.slot_of_key = std::move(slot_of_key);
            return built;
        }
        // Tested after the attempt, so seed 64 is still tried.
        if (seed == max_seeds) {
            return fail(error_code::invalid_argument,
                        "cannot build perfect hash: no seed places every key");
        }
    }
}

} // namespace zahlenhain::shell
