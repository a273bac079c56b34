// What every translator is given: the line's surroundings in one context object.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/joined_text.h"
#include "base/string_hash.h"
#include "image/fill_colour_table.h"
#include "settings/conversion_settings.h"
#include "settings/script_inventory.h"
#include "translate/character_image.h"
#include "translate/character_slots.h"

namespace talvera {

// Where translators write their lines (the main scenario file, or a list in tests).
class LineSink {
  public:
    virtual ~LineSink() = default;
    // Writes the text as one line (the sink adds the line end).
    virtual void WriteLine(std::string_view text) = 0;
    // Writes the pieces one after another as one line: a translator puts a line of tags
    // together without strings of its own for the parts.
    void WriteJoined(std::span<const std::string_view> pieces) {
        joined_.clear();
        AppendJoined(joined_, pieces);
        WriteLine(joined_);
    }
    void WriteJoined(std::initializer_list<std::string_view> pieces) {
        WriteJoined(std::span<const std::string_view>(pieces.begin(), pieces.size()));
    }

  private:
    std::string joined_;  // used again for every line
};

// The font tags in force, written again after backgrounds, characters and page ends.
struct FontState {
    bool active = false;
    std::string faceTag;
    std::string sizeTag;
    std::string lineSpacingTag;
    std::string colourTag;

    void Reset() { *this = FontState{}; }
};

// A fade setting of the form: its rule name ("NONE1" when the selection is not valid, which
// the translators treat like any unrecognised rule) and its time as a decimal number.
struct FadeSetting {
    std::string ruleName;
    std::string time;
};

// A fade setting as it was last worked out, with the settings it was worked out from: every
// background and character line asks for one, and the settings seldom change.
struct KnownFade {
    std::optional<int> effect;
    std::optional<int> option;
    std::string time;
    std::optional<FadeSetting> fade;
};

// Link-block kinds set by a link-type line.
enum LinkBlockKind : int { kNoLinkBlock = 0, kAutoLinks = 1, kMenuLinks = 2, kEndingLinks = 3 };

// The state of one scenario translation, reset at its start. The fill colours stay for the
// fill images written after the translation.
struct TranslationState {
    std::vector<std::string> linkBuffer;  // lines in use, from index 0 without gaps
    int linkBlockKind = kNoLinkBlock;
    CharacterSlots characterSlots;
    FontState fontState;
    FillColourTable fillColours;
    // What each character image file told about itself; the files do not change during a
    // run, and a script shows the same few images again and again.
    StringMap<CharacterImage> characterImages;
    // Story text stands on the message layer that no click wait has cleared yet.
    bool textOnScreen = false;
    KnownFade standardFade;
    KnownFade characterFade;

    void Reset() {
        linkBuffer.clear();
        linkBlockKind = kNoLinkBlock;
        characterSlots.Clear();
        fontState.Reset();
        fillColours.Clear();
        characterImages.clear();
        textOnScreen = false;
        standardFade = {};
        characterFade = {};
    }
};

// The logo and title files that the game shows: the files chosen in the settings that
// exist. A file that does not exist is left out, as if it had not been chosen (the engine
// would stop the game at it).
struct ScreenFiles {
    std::string logoImage;
    std::string logoSound;
    std::string titleImage;
    std::string titleSound;
};

struct TranslationContext {
    const ConversionSettings& settings;
    const ScriptInventory& inventory;
    std::string inputFolder;    // folder of the input script, ending with the separator
    int maximumLayerCount = 0;  // highest character layer the scenario uses
    TranslationState& state;
    LineSink& output;
    ScreenFiles screens;
};

// A translator turns one line into lines of KAG; it never fails.
using Translator = void (*)(std::string_view line, TranslationContext& context);

}  // namespace talvera
