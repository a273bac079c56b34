// What the check says of a transition effect that no rule has, made once for each effect and
// number that a script writes: a slip copied onto many lines is told on each of them in the
// same words, which need not be put together anew for every line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/string_hash.h"
#include "check/nearest_name.h"

namespace talvera {

class UnknownEffects {
  public:
    // ruleNames: the names of the rules, for the suggestion; it outlives this.
    explicit UnknownEffects(const NameIndex& ruleNames) : ruleNames_(ruleNames) {}

    // The message on the effect and number as a line writes them (the number may be empty,
    // or the effect). The rule likely meant is searched for every time, as a search takes
    // from the index's budget: once that is spent, the message suggests nothing.
    const std::string& MessageFor(std::string_view effect, std::string_view variant);

    // Ways of writing remembered at most; past that the memory starts afresh.
    static constexpr std::size_t kRemembered = 4096;

  private:
    struct Told {
        std::string query;  // what the suggestion is searched for
        bool made = false;  // whether message is made, with the suggestion below
        std::optional<std::string> suggested;
        std::string message;
    };

    const NameIndex& ruleNames_;
    StringMap<Told> told_;  // by effect and number, "EFFECT\nNUMBER": no line holds a line end
};

}  // namespace talvera
