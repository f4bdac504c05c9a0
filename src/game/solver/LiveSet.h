#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace numbers::solver {

// A set of live cells, one bit a cell. The fixed sizes keep a small board's state in registers
// and its memory in one flat table; a large board's state is as long as the board needs.
template <std::size_t kWords>
struct FixedLiveSet {
    std::array<std::uint64_t, kWords> words{};

    explicit FixedLiveSet(std::size_t /*cells*/ = 0) {}
    std::size_t WordCount() const { return kWords; }
    std::uint64_t* Data() { return words.data(); }
    const std::uint64_t* Data() const { return words.data(); }
    bool operator==(const FixedLiveSet&) const = default;
};

struct DynamicLiveSet {
    std::vector<std::uint64_t> words;

    explicit DynamicLiveSet(std::size_t cells = 0) : words((cells + 63) / 64) {}
    std::size_t WordCount() const { return words.size(); }
    std::uint64_t* Data() { return words.data(); }
    const std::uint64_t* Data() const { return words.data(); }
    bool operator==(const DynamicLiveSet&) const = default;
};

template <class Set>
void Clear(Set& set, int cell) {
    set.Data()[static_cast<std::size_t>(cell) / 64] &= ~(std::uint64_t{1} << (cell % 64));
}

template <class Set>
void Put(Set& set, int cell) {
    set.Data()[static_cast<std::size_t>(cell) / 64] |= std::uint64_t{1} << (cell % 64);
}

template <class Set>
bool Empty(const Set& set) {
    for (std::size_t w = 0; w < set.WordCount(); ++w) {
        if (set.Data()[w] != 0) {
            return false;
        }
    }
    return true;
}

template <class Set>
std::uint64_t Hash(const Set& set) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (std::size_t w = 0; w < set.WordCount(); ++w) {
        h = (h ^ set.Data()[w]) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return h;
}

// Calls visit(cell) for every live cell in reading order.
template <class Set, class Visit>
void ForEachLive(const Set& set, Visit&& visit) {
    for (std::size_t w = 0; w < set.WordCount(); ++w) {
        std::uint64_t bits = set.Data()[w];
        while (bits != 0) {
            visit(static_cast<int>(w * 64) + std::countr_zero(bits));
            bits &= bits - 1;
        }
    }
}

// The sets a search has seen fail, open addressing with linear probing. The empty set is never
// stored (it is the win), so all-zero words mark a free slot.
template <class Set>
class FailedSets {
  public:
    // Past `budget` bytes the table stops growing and forgets what it would have added: the
    // search stays exact, only slower, and a long search cannot take the machine's memory.
    FailedSets(std::size_t cells, std::size_t budget) : cells_(cells), budget_(budget) {
        Grow(kFirstSlots);
    }

    bool Contains(const Set& set) const {
        for (std::size_t i = Hash(set) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i] == set) {
                return true;
            }
            if (Empty(slots_[i])) {
                return false;
            }
        }
    }

    void Insert(const Set& set) {
        if ((count_ + 1) * 2 > slots_.size()) {
            if (slots_.size() * 2 * SlotBytes() > budget_) {
                return;
            }
            Grow(slots_.size() * 2);
        }
        Place(set);
        ++count_;
    }

    std::size_t Count() const { return count_; }
    std::size_t SlotBytes() const {
        // A large board's set keeps its words outside the slot.
        return sizeof(Set) + (std::is_same_v<Set, DynamicLiveSet> ? (cells_ + 63) / 64 * 8 : 0);
    }

  private:
    void Place(const Set& set) {
        std::size_t i = Hash(set) & mask_;
        while (!Empty(slots_[i])) {
            i = (i + 1) & mask_;
        }
        slots_[i] = set;
    }

    void Grow(std::size_t size) {
        std::vector<Set> old(size, Set(cells_));
        old.swap(slots_);
        mask_ = size - 1;
        for (const Set& set : old) {
            if (!Empty(set)) {
                Place(set);
            }
        }
    }

    static constexpr std::size_t kFirstSlots = 1024;

    std::size_t cells_;
    std::size_t budget_;
    std::vector<Set> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace numbers::solver
