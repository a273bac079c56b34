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

using FormatOfPicture = std::optional<ImageFormat> (*)(const fs::path& path,
                                                       const std::string& name);

// The pictures of one kind of line, found as the asset stages will find them, each with the
// decoder that the stage that looks at them will use.
void RequestScriptPictures(ConversionRun& run, ScriptAsset asset, FormatOfPicture formatOf,
                           std::vector<ImageRequest>& requests) {
    const AssetKind& kind = AssetKindOf(asset);
    const CommandRow& command = FileCommandOf(asset);
    const std::string containment = std::string(command.keyword) + " ";
    FileNameSettler settler(run.inputFolder, command.fileArgument, kind.trial);
    std::unordered_set<std::string> seen;
    for (const std::string_view line : run.scriptLines) {
        if (!cp932::Contains(line, containment))
            continue;
        const SettledLine& settled = settler.Settle(line);
        if (settled.name.empty() || !seen.insert(settled.name).second)
            continue;
        const fs::path path = ScriptFilePath(run.inputFolder, settled.FileToRead());
        if (const std::optional<ImageFormat> format = formatOf(path, settled.name))
            requests.push_back({path, *format});
    }
}

std::optional<ImageFormat> BackgroundFormat(const fs::path& path, const std::string&) {
    return ImageFormatOfPath(path);
}

std::optional<ImageFormat> CharacterFormat(const fs::path&, const std::string& name) {
    return CharacterImageFormat(name);
}

}  // namespace

void PrefetchImages(ConversionRun& run) {
    try {
        std::vector<ImageRequest> requests;
        RequestScriptPictures(run, ScriptAsset::Backgrounds, BackgroundFormat, requests);
        RequestScriptPictures(run, ScriptAsset::CharacterImages, CharacterFormat, requests);
        for (const std::string* screen : {&run.settings.logoImage, &run.settings.titleImage}) {
            if (screen->empty())
                continue;
            const fs::path path = ToFsPath(*screen);
            if (const std::optional<ImageFormat> format = ImageFormatOfPath(path))
                requests.push_back({path, *format});
        }
        run.images.Prefetch(requests);
    } catch (...) {
        // The stages decode what is missing, one picture at a time.
    }
}

}  // namespace talvera
