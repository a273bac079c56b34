/*
 * Turns the text of a state dump into two maps and answers questions from them. Parse sorts each
 * line into plain facts or layers, keeping the values as text; numbers and layer fields are only
 * read out when a caller asks. A value that is missing or malformed therefore shows up in the
 * accessor, as an empty result, and never makes Parse fail.
 */
#include "playtest/game_state.h"

#include <charconv>
#include <sstream>

namespace talvera::playtest {

namespace {

std::optional<long> ToNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: from_chars alone would read "12px" as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The value of "key=value" in a space-separated list of such pairs; the last key
// ("storage") takes the rest of the line, since a file name may hold spaces.
std::string PairValue(std::string_view facts, std::string_view key) {
    const std::string pattern = std::string(key) + "=";
    std::size_t at = facts.find(pattern);
    // A hit counts only at the start of the list or after a space, so a key that is merely the
    // tail of a longer one is passed over.
    while (at != std::string_view::npos && at != 0 && facts[at - 1] != ' ')
        at = facts.find(pattern, at + 1);
    if (at == std::string_view::npos)
        return {};
    const std::size_t start = at + pattern.size();
    if (key == "storage")
        return std::string(facts.substr(start));
    return std::string(facts.substr(start, facts.find(' ', start) - start));
}

// "A,B" or "AxB" into its two numbers.
bool SplitPair(const std::string& text, char separator, int& first, int& second) {
    // "200x400" with 'x' gives 200 and 400. The outputs are written only when both halves are
    // numbers.
    const std::size_t at = text.find(separator);
    if (at == std::string::npos)
        return false;
    const auto a = ToNumber(std::string_view(text).substr(0, at));
    const auto b = ToNumber(std::string_view(text).substr(at + 1));
    if (!a || !b)
        return false;
    first = static_cast<int>(*a);
    second = static_cast<int>(*b);
    return true;
}

}  // namespace

GameState GameState::Parse(std::string_view dump) {
    GameState state;
    state.text_ = std::string(dump);
    std::istringstream lines(state.text_);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Layer lines must be caught before the "=" split below: they hold "=" as well and would
        // end up among the facts as "layer fore.base: vis".
        if (line.rfind("layer ", 0) == 0) {
            const std::size_t colon = line.find(": ");
            if (colon != std::string::npos)
                state.layers_[line.substr(6, colon - 6)] = line.substr(colon + 2);
            continue;
        }
        const std::size_t equals = line.find('=');
        // The first "=" divides, so a value may hold more of them; a repeated key keeps its last
        // value.
        if (equals != std::string::npos && equals > 0)
            state.facts_[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return state;
}

std::string GameState::Fact(std::string_view key) const {
    const auto found = facts_.find(key);
    return found == facts_.end() ? std::string() : found->second;
}

std::optional<long> GameState::Number(std::string_view key) const {
    return ToNumber(Fact(key));
}

int GameState::Line() const {
    // 0 stands for a missing or unreadable line, which cannot clash with a real one as lines count
    // from 1.
    return static_cast<int>(Number("line").value_or(0));
}

std::optional<LayerFacts> GameState::Layer(std::string_view name) const {
    const auto found = layers_.find(name);
    if (found == layers_.end())
        return std::nullopt;
    const std::string& facts = found->second;
    LayerFacts layer;
    layer.visible = PairValue(facts, "vis") == "1";
    const auto opacity = ToNumber(PairValue(facts, "opa"));
    // A layer lacking a readable position, size or opacity is reported as absent, not filled with
    // zeros.
    if (!SplitPair(PairValue(facts, "pos"), ',', layer.left, layer.top) ||
        !SplitPair(PairValue(facts, "size"), 'x', layer.width, layer.height) || !opacity)
        return std::nullopt;
    layer.opacity = static_cast<int>(*opacity);
    layer.storage = PairValue(facts, "storage");
    return layer;
}

bool GameState::HasBookmark(int slot) const {
    const std::string entry = std::to_string(slot) + ":Y";
    // The spaces around both list and entry make whole entries match: slot 6 is not found in
    // "26:Y", and the first and last entries need no special case.
    const std::string bookmarks = " " + Fact("bookmarks") + " ";
    return bookmarks.find(" " + entry + " ") != std::string::npos;
}

std::vector<std::string> GameState::RestoredFacts() const {
    std::vector<std::string> restored;
    // A missing fact still gives a line, such as "page=", so two lists stay comparable entry by
    // entry.
    for (const char* key : {"storage", "line", "label", "page"})
        restored.push_back(std::string(key) + "=" + Fact(key));
    for (const auto& [name, facts] : layers_)
        restored.push_back("layer " + name + ": " + facts);
    for (const auto& [key, value] : facts_) {
        // The prefix has to stand at the very start, which keeps out "sf." and "tf.".
        if (key.rfind("f.", 0) == 0)
            restored.push_back(key + "=" + value);
    }
    return restored;
}

std::string GameState::Where() const {
    return Storage() + " line " + Fact("line") + " (label " + Label() + ")";
}

}  // namespace talvera::playtest
