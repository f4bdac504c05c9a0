#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

// Sorts components into what the UI walk cares about. A dynamic_cast per component is the
// walk's largest cost, so the answer is remembered per dynamic type (by the address of its
// type_info) for the length of one walk: a scene has a few dozen component types and thousands
// of components. The memo only ever holds what a dynamic_cast said about that very type, so a
// type seen under two type_info addresses merely takes two slots.
class UiKinds {
  public:
    enum class Kind : std::uint8_t { Other, Graphic, CanvasGroup, ScrollRect };

    Kind Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        std::size_t slot = Hash(type);
        for (std::size_t probe = 0; probe < kSlots; ++probe) {
            Slot& s = slots_[slot];
            if (s.type == type) {
                return s.kind;
            }
            if (s.type == nullptr) {
                s.type = type;
                s.kind = Classify(component);
                return s.kind;
            }
            slot = (slot + 1) % kSlots;
        }
        return Classify(component);  // full table: correct, only slower
    }

  private:
    static constexpr std::size_t kSlots = 64;
    struct Slot {
        const std::type_info* type = nullptr;
        Kind kind = Kind::Other;
    };

    static std::size_t Hash(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4U) % kSlots;
    }
    static Kind Classify(const Component& component);

    std::array<Slot, kSlots> slots_{};
};

}  // namespace engine
