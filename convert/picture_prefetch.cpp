#include "convert/picture_prefetch.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/cp932.h"
#include "image/image_cache.h"
#include "image/image_size.h"
#include "translate/asset_kinds.h"
#include "translate/character_image.h"
#include "translate/command_table.h"
#include "translate/conventions.h"
#include "translate/extension_trial.h"

namespace talvera {

namespace {

// The pictures of one kind of line, found as the asset stages will find them, each with the
// decoder that the stage that looks at them will use.
void RequestScriptPictures(ConversionRun& run, ScriptAsset asset,
                           std::vector<ImageRequest>& requests) {
    const AssetKind& kind = AssetKindOf(asset);
    const CommandRow& command = FileCommandOf(asset);
    FileNameSettler settler(run.inputFolder, command.fileArgument, kind.trial);
    std::unordered_set<std::string> seen;
    const HeldLines& lines = run.scriptLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines.Row(index) != &command)
            continue;
        const SettledLine& settled = settler.Settle(lines[index]);
        if (settled.name.empty() || !seen.insert(settled.name).second)
            continue;
        const fs::path path = ScriptFilePath(run.inputFolder, settled.FileToRead());
        if (const std::optional<ImageFormat> format = ImageFormatOfFile(path))
            requests.push_back({path, *format});
    }
}

}  // namespace

// A picture that the prefetch could not decode is decoded by the stage that asks for it.
void PrefetchImages(ConversionRun& run) {
    std::vector<ImageRequest> requests;
    RequestScriptPictures(run, ScriptAsset::Backgrounds, requests);
    RequestScriptPictures(run, ScriptAsset::CharacterImages, requests);
    for (const std::string* screen : {&run.settings.logoImage, &run.settings.titleImage}) {
        if (screen->empty())
            continue;
        const fs::path path = ToFsPath(*screen);
        if (const std::optional<ImageFormat> format = ImageFormatOfFile(path))
            requests.push_back({path, *format});
    }
    run.images.Prefetch(requests);
}

}  // namespace talvera
