#include "translate/extension_trial.h"

#include <span>

#include "base/cp932.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

struct Replacement {
    std::string_view from;
    std::string_view to;
};

// One attempt: the replacements made on the line before its name is looked for. Each
// attempt works on the line that the attempt before it left.
using Attempt = std::span<const Replacement>;

constexpr Replacement kToBmp[] = {{".png", ".bmp"}, {".PNG", ".bmp"}};
constexpr Replacement kBmpToPng[] = {{".bmp", ".png"}};
// The order matters because the attempts build on each other: "a.PNG" becomes "a.bmp" and then
// "a.png", so a .bmp file wins over a .png file.
constexpr Attempt kImageAttempts[] = {kToBmp, kBmpToPng};

constexpr Replacement kToWav[] = {
    {".mp3", ".wav"}, {".MP3", ".wav"}, {".ogg", ".wav"}, {".OGG", ".wav"}};
constexpr Replacement kWavToOgg[] = {{".wav", ".ogg"}};
constexpr Replacement kOggToMp3[] = {{".ogg", ".mp3"}};
// "a.mp3" is tried as "a.wav", "a.ogg" and "a.mp3" again. The last step finds its ".ogg" only
// because the step before has written it.
constexpr Attempt kSoundAttempts[] = {kToWav, kWavToOgg, kOggToMp3};

std::span<const Attempt> AttemptsOf(ExtensionTrial trial) {
    switch (trial) {
        case ExtensionTrial::Images:
            return kImageAttempts;
        case ExtensionTrial::Sounds:
            return kSoundAttempts;
        case ExtensionTrial::None:
            break;
    }
    return {};
}

// The line after each attempt in turn; a kind without trials takes the line as it is.
template <typename Visit>
bool ForEachAttempt(std::string_view line, ExtensionTrial trial, Visit visit) {
    std::string tried(line);
    if (AttemptsOf(trial).empty())
        return visit(tried);
    for (const Attempt& attempt : AttemptsOf(trial)) {
        for (const Replacement& replacement : attempt) {
            if (tried.find(replacement.from) != std::string::npos)
                tried = cp932::ReplaceAll(tried, replacement.from, replacement.to);
        }
        // A hit ends the search, so later extensions are not looked at.
        if (visit(tried))
            return true;
    }
    return false;
}

}  // namespace

SettledLine SettleFileName(std::string_view line, int argumentIndex, ExtensionTrial trial,
                           InputFolderFiles& inputFolder) {
    SettledLine settled;
    const auto exactly = [&](const std::string& tried) {
        std::string name = Argument(tried, argumentIndex);
        if (!inputFolder.Holds(name))
            return false;
        settled = {tried, std::move(name), {}, {}};
        return true;
    };
    // Every extension gets its exact trial before case is ignored, so an exact "a.png" wins over a
    // "A.BMP".
    if (ForEachAttempt(line, trial, exactly))
        return settled;
    const auto ignoringCase = [&](const std::string& tried) {
        std::string name = Argument(tried, argumentIndex);
        const ScriptFileMatch& match = inputFolder.Find(name);
        if (match.kind == ScriptFileMatch::Kind::OtherCase) {
            settled = {tried, std::move(name), match.name, {}};
            return true;
        }
        // Several candidates also end the search: a later extension is not tried, and the caller
        // gets the names to choose from.
        if (match.kind == ScriptFileMatch::Kind::Ambiguous) {
            settled = {tried, std::move(name), {}, match.candidates};
            return true;
        }
        return false;
    };
    if (ForEachAttempt(line, trial, ignoringCase))
        return settled;
    // Nothing was found, so the result is built from the line as written and not from the last
    // attempt.
    return {std::string(line), Argument(line, argumentIndex), {}, {}};
}

namespace {

constexpr bool EveryReplacedTextStartsWithADot() {
    for (const auto attempts :
         {std::span<const Attempt>(kImageAttempts), std::span<const Attempt>(kSoundAttempts)}) {
        for (const Attempt& attempt : attempts) {
            for (const Replacement& replacement : attempt) {
                if (replacement.from.empty() || replacement.from.front() != '.')
                    return false;
            }
        }
    }
    return true;
}
static_assert(EveryReplacedTextStartsWithADot(), "HoldsTrialText looks only at dots");

// Whether the text holds, as bytes, a text that an attempt of the trial replaces: every text
// an attempt writes is one that a later attempt replaces, so where the line holds none
// outside its file argument, the attempts change that argument alone. Every such text is an
// extension: only the dots of the text need a look.
bool HoldsTrialText(std::string_view text, ExtensionTrial trial) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos;
         dot = text.find('.', dot + 1)) {
        const std::string_view rest = text.substr(dot);
        for (const Attempt& attempt : AttemptsOf(trial)) {
            for (const Replacement& replacement : attempt) {
                if (rest.starts_with(replacement.from))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace

const SettledLine& FileNameSettler::Settle(std::string_view line) {
    // The attempts replace texts without a space or a quote in them, which never reach
    // across the bounds of an argument: a line whose other arguments hold no such text
    // settles as its file argument does alone, and a script names the same few hundred
    // files on lines that differ in every other argument.
    const std::string_view argument = TokenView(line, argumentIndex_);
    if (argument.empty())
        return Remembered(settledLines_, line, argumentIndex_);
    const std::size_t start = static_cast<std::size_t>(argument.data() - line.data());
    const std::string_view before = line.substr(0, start);
    const std::string_view after = line.substr(start + argument.size());
    if (!HoldsTrialText(before, trial_) && !HoldsTrialText(after, trial_)) {
        const SettledLine& alone = Remembered(settledArguments_, argument, 0);
        settledLine_.line.assign(before).append(alone.line).append(after);
        settledLine_.name = alone.name;
        settledLine_.diskName = alone.diskName;
        settledLine_.caseTwins = alone.caseTwins;
        return settledLine_;
    }
    return Remembered(settledLines_, line, argumentIndex_);
}

const SettledLine& FileNameSettler::Remembered(StringMap<SettledLine>& known, std::string_view line,
                                               int argumentIndex) {
    if (const auto found = known.find(line); found != known.end())
        return found->second;
    if (known.size() >= kRemembered)
        known.clear();
    return known
        .emplace(std::string(line), SettleFileName(line, argumentIndex, trial_, inputFolder_))
        .first->second;
}

}  // namespace talvera
