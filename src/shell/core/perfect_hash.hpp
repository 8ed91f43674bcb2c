#pragma once
// Hash-and-displace perfect hashing: a seeded first-level hash picks a bucket, the bucket's
// displacement seeds a second hash that picks the slot. A lookup costs two hashes of the key and
// one key comparison. The build step builds the index; the host only looks up.

#include "result.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zahlenhain::shell {

constexpr std::uint64_t seeded_hash(std::uint64_t seed, std::string_view key) noexcept {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ (seed * 0x9e3779b97f4a7c15ULL);
    for (const char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    // Finaliser of splitmix64: FNV alone leaves the low bits poorly mixed.
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

struct perfect_hash_index {
    std::uint64_t seed = 0;
    std::span<const std::uint32_t> displacements;
    std::size_t slots = 0;

    // The only slot the key can occupy; the caller compares the stored key.
    std::optional<std::size_t> slot_of(std::string_view key) const noexcept {
        if (slots == 0 || displacements.empty()) {
            return std::nullopt;
        }
        const auto bucket = seeded_hash(seed, key) % displacements.size();
        return seeded_hash(displacements[bucket], key) % slots;
    }
};

struct built_perfect_hash {
    std::uint64_t seed = 0;
    std::vector<std::uint32_t> displacements;
    std::vector<std::size_t> slot_of_key; // slot of keys[i]
};

// Keys must be distinct. Slots equal the number of keys, so the table has no holes.
result<built_perfect_hash> build_perfect_hash(std::span<const std::string_view> keys);

} // namespace zahlenhain::shell
