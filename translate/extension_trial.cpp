/*
 * Finds the file that a script line means by trying other extensions on the line and asking the
 * input folder about each result. SettleFileName goes through the attempts twice, first for exact
 * names and then ignoring case, and stops at the first hit. FileNameSettler keeps the results by
 * line, so a repeated line needs no new search.
 */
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

const SettledLine& FileNameSettler::Settle(std::string_view line) {
    // The line alone is enough as a key, since the argument index, the trial and the folder stay
    // the same for one settler.
    if (const auto known = settled_.find(line); known != settled_.end())
        return known->second;
    // Clearing comes before the insertion, so the reference returned below points to an entry that
    // is still there.
    if (settled_.size() >= kRemembered)
        settled_.clear();
    return settled_
        .emplace(std::string(line), SettleFileName(line, argumentIndex_, trial_, inputFolder_))
        .first->second;
}

}  // namespace talvera
