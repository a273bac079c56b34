// The game's state as the engine's driver dumps it (`krkr state`): one fact a line, such as
// "label=*屋上", "f.好感度=2" or "layer fore.layers[1]: vis=1 pos=220,80 size=200x400 ...".
// Texts are UTF-8, as the driver prints them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvera::playtest {

struct LayerFacts {
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int opacity = 0;
    std::string storage;  // the picture loaded into the layer, empty when none
};

class GameState {
  public:
    // Reads the lines that `krkr state` prints; lines of no known form are ignored.
    static GameState Parse(std::string_view dump);

    // The value of a "key=value" fact as printed (strings keep their quotes); empty when the
    // dump has no such fact.
    std::string Fact(std::string_view key) const;
    // A fact that is a whole number; empty when it is missing or not a number.
    std::optional<long> Number(std::string_view key) const;

    std::string Storage() const { return Fact("storage"); }  // the scenario file, e.g. first.ks
    int Line() const;                                        // 1-based line in that file
    std::string Label() const { return Fact("label"); }      // with its "*"

    // A layer by the dump's name: "fore.base", "fore.layers[1]", "fore.messages[0]".
    std::optional<LayerFacts> Layer(std::string_view name) const;
    // True when the dump lists the bookmark slot as saved.
    bool HasBookmark(int slot) const;

    // What loading a bookmark brings back: the place (scenario, line, label, page), every
    // layer and every game variable (f.), one fact a line. Temporary variables (tf.) are not
    // kept by a bookmark and system variables (sf.) are not part of it.
    std::vector<std::string> RestoredFacts() const;

    // "first.ks line 75 (label *屋上)", for failure messages.
    std::string Where() const;
    // The whole dump as it was read.
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    std::map<std::string, std::string, std::less<>> facts_;
    std::map<std::string, std::string, std::less<>> layers_;  // name -> the facts after ": "
};

}  // namespace talvera::playtest
