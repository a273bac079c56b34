// Characters on their layers, followed line by line the way the translation places them: by
// the order in which they appear (32 slots, emptied by ".CharClear" and by an ending), or on
// the layers the user bound to their names.
#include "check/character_rules.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/cp932.h"
#include "base/joined_text.h"
#include "base/script_line.h"
#include "translate/character_slots.h"
#include "translate/command_table.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

class CharacterCheck {
  public:
    explicit CharacterCheck(const CheckContext& context) : context_(context) {}

    void Run() {
        const ScriptText& script = context_.script;
        for (std::size_t index = 0; index < script.Size(); ++index) {
            const CommandRow* row = script.Row(index);
            const std::string_view line = script.lines[index];
            if (row == nullptr)
                continue;
            if (EmptiesStage(*row, line)) {
                slots_.Clear();
                onLayer_.clear();
            } else if (row->role == CommandRole::ShowsCharacter) {
                Show(LineArguments(line).Text(1), index);
            } else if (row->role == CommandRole::RemovesCharacter) {
                Remove(LineArguments(line).Text(1), index);
            }
        }
    }

  private:
    void Add(Rule rule, std::size_t index, std::string message) const {
        context_.findings.Add(rule, index + 1, std::move(message));
    }

    bool Bound() const { return context_.settings.bindLayers; }

    void Show(std::string_view name, std::size_t index) {
        if (name.empty())
            return;
        if (Bound())
            return ShowOnBoundLayer(name, index);
        if (slots_.Show(name))
            return;
        Add(Rule::TooManyCharacters, index,
            JoinedText({SJIS("キャラクターが 32 人を超えて表示されています。"), name,
                        SJIS(" にはレイヤーがありません（[charset layer="), name,
                        SJIS("] で吉里吉里が停止します）。先に "), KeywordOf(CommandId::CharDelete),
                        SJIS(" か "), KeywordOf(CommandId::CharClear), SJIS(" で消してください")}));
    }

    void ShowOnBoundLayer(std::string_view name, std::size_t index) {
        const int layer = context_.inventory.FindCharacter(name).layer;
        if (layer <= 0 && zeroReported_.emplace(name).second) {
            Add(Rule::LayerZero, index,
                JoinedText({SJIS("キャラクター "), name, SJIS(" のレイヤー番号が "),
                            std::to_string(layer),
                            SJIS(" です。レイヤー 0 は色の塗りつぶしに使われ、0 より小さい番号は"
                                 "ありません（キャラクター一覧で 1 以上にしてください）")}));
        }
        const auto held = onLayer_.find(layer);
        if (held != onLayer_.end() && held->second != name) {
            Add(Rule::LayerShared, index,
                JoinedText({SJIS("キャラクター "), name, SJIS(" は "), held->second,
                            SJIS(" と同じレイヤー "), std::to_string(layer), SJIS(" に置かれ、"),
                            held->second, SJIS(" が消えます")}));
        }
        for (auto it = onLayer_.begin(); it != onLayer_.end();) {
            it = it->second == name ? onLayer_.erase(it) : std::next(it);
        }
        onLayer_[layer] = std::string(name);
    }

    void Remove(std::string_view name, std::size_t index) {
        if (name.empty())
            return;
        if (Bound()) {
            if (context_.inventory.FindCharacter(name).name.empty()) {
                Add(Rule::CharacterNotShown, index,
                    JoinedText({SJIS("キャラクター "), name, SJIS(" は "),
                                KeywordOf(CommandId::CharSet),
                                SJIS(" で表示されることがありません（レイヤー 1 が消えます）")}));
            }
            for (auto it = onLayer_.begin(); it != onLayer_.end();) {
                it = it->second == name ? onLayer_.erase(it) : std::next(it);
            }
            return;
        }
        if (slots_.Remove(name))
            return;
        Add(Rule::CharacterNotShown, index,
            JoinedText({SJIS("キャラクター "), name,
                        SJIS(" はここでは表示されていません（[chardel layer="), name,
                        SJIS("] で吉里吉里が停止します）。"), KeywordOf(CommandId::CharSet),
                        SJIS(" されていないか、"), KeywordOf(CommandId::CharDelete), SJIS("、"),
                        KeywordOf(CommandId::CharClear),
                        SJIS(" またはエンディングで消えています")}));
    }

    const CheckContext& context_;
    CharacterSlots slots_;
    std::map<int, std::string> onLayer_;  // bound layers: who is on which layer
    // Not cleared when the stage is emptied, so a layer of 0 or less is reported once per
    // character for the whole script.
    std::set<std::string> zeroReported_;
};

}  // namespace

void CheckCharacters(const CheckContext& context) {
    CharacterCheck(context).Run();
}

}  // namespace talvera
