// The character layers when names are not bound to layers: the first character to appear
// takes layer 1, the next one layer 2, and so on, up to 32 characters on stage at once. The
// translation and the layer count before it place characters with the same slots.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvera {

constexpr std::size_t kCharacterSlotCount = 32;

class CharacterSlots {
  public:
    // The slot (from 0) the character is shown in: the first that is free or already holds
    // the name. The search stops at the first free slot, so a character shown again after a
    // lower slot was freed moves down into it (and its old slot keeps the name). None when
    // all 32 hold other names.
    std::optional<std::size_t> Show(std::string_view name);
    // Frees the first slot that holds the name and gives it; none when no slot does (free
    // slots are passed over, also for an empty name).
    std::optional<std::size_t> Remove(std::string_view name);
    void Clear() { slots_.fill(std::string()); }

    const std::string& operator[](std::size_t slot) const { return slots_[slot]; }
    std::string& operator[](std::size_t slot) { return slots_[slot]; }

  private:
    std::array<std::string, kCharacterSlotCount> slots_;
};

}  // namespace talvera
