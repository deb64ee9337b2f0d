// The set of the position keys a player's search has met, kept in one flat table. A
// search copies the deal's set and adds to it hundreds of thousands of times a deal; a set
// of one allocation a key spends more time in the allocator than the search in its moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kel::table {

class KeySet {
public:
    // Adds the key; true when it was not in the set before.
    bool Insert(std::size_t key) {
        if (key == Empty) {
            const bool fresh = !hasEmptyKey_;
            hasEmptyKey_ = true;
            return fresh;
        }
        if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
        std::size_t& slot = SlotOf(key);
        if (slot == key) return false;
        slot = key;
        ++used_;
        return true;
    }

    bool Contains(std::size_t key) const {
        if (key == Empty) return hasEmptyKey_;
        if (slots_.empty()) return false;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Spread(key) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == key) return true;
            if (slots_[i] == Empty) return false;
        }
    }

    std::size_t Size() const { return used_ + (hasEmptyKey_ ? 1 : 0); }

private:
    // The value of a free slot; the key of that value is kept aside.
    static constexpr std::size_t Empty = 0;

    // Keys that differ in their high bits only still land apart.
    static std::size_t Spread(std::size_t key) {
        std::uint64_t k = key;
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }

    // The slot that holds the key, or else the free slot where it goes.
    std::size_t& SlotOf(std::size_t key) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Spread(key) & mask;
        while (slots_[i] != Empty && slots_[i] != key)
            i = (i + 1) & mask;
        return slots_[i];
    }

    void Grow() {
        std::vector<std::size_t> old(slots_.empty() ? 64 : slots_.size() * 2, Empty);
        old.swap(slots_);
        for (const std::size_t key : old)
            if (key != Empty) SlotOf(key) = key;
    }

    std::vector<std::size_t> slots_; // a power of two of them, at most three quarters used
    std::size_t used_ = 0;
    bool hasEmptyKey_ = false;
};

} // namespace kel::table
