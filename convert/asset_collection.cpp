// Stages 8 to 12: the files that script lines name.
#include "convert/asset_collection.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "base/cp932.h"
#include "base/string_hash.h"
#include "convert/asset_copy.h"
#include "convert/screen_size_report.h"
#include "translate/asset_kinds.h"
#include "translate/command_table.h"
#include "translate/conventions.h"
#include "translate/extension_trial.h"

namespace talvera {

namespace {

// A name of the script and the file on disk it stands for.
struct CollectedName {
    std::string name;
    std::string fileToRead;
    bool otherCase;  // the file's name differs from the name only in case
};

using NameSet = std::unordered_set<std::string, TransparentStringHash, std::equal_to<>>;

// Whether the name is met for the first time; "bg\room.png" and "bg/room.png" name one
// file. Looked up as it stands when it holds no "/", as nearly every name does, so that the
// lines of a name met before cost no string.
bool FirstTimeNamed(NameSet& seen, std::string_view name) {
    if (name.find('/') != std::string_view::npos)
        return seen.insert(cp932::ReplaceAll(name, "/", "\\")).second;
    if (seen.find(name) != seen.end())
        return false;
    seen.emplace(name);
    return true;
}

// Settles the file of every line of the kind, rewriting the lines if the kind does, and
// gives the distinct names in the order of their first appearance. A line counts when its
// row is the command of the kind, as for the translation and the check: a comment or story
// text that mentions the command names no file.
std::vector<CollectedName> CollectNames(ConversionRun& run, const AssetKind& kind) {
    std::vector<CollectedName> names;
    NameSet seen;
    const CommandRow& command = FileCommandOf(kind.asset);
    FileNameSettler settler(run.inputFolder, command.fileArgument, kind.trial);
    HeldLines& lines = run.scriptLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines.Row(index) != &command)
            continue;
        const SettledLine& settled = settler.Settle(lines[index]);
        if (!settled.name.empty() && FirstTimeNamed(seen, settled.name))
            names.push_back({settled.name, settled.FileToRead(), !settled.diskName.empty()});
        if (kind.rewritesLine && settled.line != lines[index])
            lines.Replace(index, settled.line);
    }
    return names;
}

void CopyNames(ConversionRun& run, const AssetKind& kind, const std::vector<CollectedName>& names) {
    AssetCopier copier(run, kind.folder);
    for (const CollectedName& collected : names) {
        const std::string destinationName = StorageName(collected.name);
        run.host.SetStatus(cp932::Literal(kind.statusPrefix) + destinationName + ")");
        const fs::path source = ScriptFilePath(run.inputFolder, collected.fileToRead);
        // A name written with other capitals than the file's works on Windows: the file goes
        // into the project under the name the script uses, so that the game finds it.
        if (collected.otherCase) {
            run.LogConversionLine(SJIS("修正：ファイル(") + collected.name +
                                  SJIS(")がないため、大文字と小文字だけが違うファイル(") +
                                  collected.fileToRead + SJIS(")をその名前でコピーしました"));
        }
        copier.Copy(source, collected.name, destinationName);
        if (kind.reportsSize)
            ReportUnlessScreenSize(run, source, run.inputFolder + collected.name);
    }
}

StageOutcome CollectAndCopy(ConversionRun& run, ScriptAsset asset) {
    const AssetKind& kind = AssetKindOf(asset);
    CopyNames(run, kind, CollectNames(run, kind));
    return StageOutcome::Continue;
}

}  // namespace

StageOutcome CollectBackgrounds(ConversionRun& run) {
    return CollectAndCopy(run, ScriptAsset::Backgrounds);
}

StageOutcome CollectCharacterImages(ConversionRun& run) {
    return CollectAndCopy(run, ScriptAsset::CharacterImages);
}

StageOutcome CollectBackgroundMusic(ConversionRun& run) {
    return CollectAndCopy(run, ScriptAsset::BackgroundMusic);
}

StageOutcome CollectMidiMusic(ConversionRun& run) {
    return CollectAndCopy(run, ScriptAsset::MidiMusic);
}

StageOutcome CollectSoundEffects(ConversionRun& run) {
    return CollectAndCopy(run, ScriptAsset::SoundEffects);
}

}  // namespace talvera
