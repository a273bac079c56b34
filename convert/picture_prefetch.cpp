#include "convert/picture_prefetch.h"

#include <optional>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "image/image_cache.h"
#include "image/image_size.h"
#include "translate/character_image.h"

namespace talvera {

namespace {

// The pictures of one kind of line, as the asset stages found them, each with the decoder
// that the stage that looks at them will use.
void RequestScriptPictures(ConversionRun& run, ScriptAsset asset,
                           std::vector<ImageRequest>& requests) {
    for (const CollectedName& named : run.NamedFilesOf(asset).names) {
        const fs::path path = ScriptFilePath(run.inputFolder, named.fileToRead);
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
