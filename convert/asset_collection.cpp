// Stages 8 to 12: the files that script lines name.
#include "convert/asset_collection.h"

#include <string>
#include <vector>

#include "base/cp932.h"
#include "convert/asset_copy.h"
#include "convert/screen_size_report.h"
#include "translate/asset_kinds.h"
#include "translate/command_table.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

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

// The lines of the kind were settled when the script's lines were loaded: the stage puts
// in the lines that name the file found and copies the files.
StageOutcome CollectAndCopy(ConversionRun& run, ScriptAsset asset) {
    const AssetKind& kind = AssetKindOf(asset);
    NamedFiles& files = run.NamedFilesOf(asset);
    for (auto& [index, line] : files.rewrittenLines)
        run.scriptLines.Replace(index, std::move(line));
    files.rewrittenLines = {};
    CopyNames(run, kind, files.names);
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
