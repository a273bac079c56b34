// Stages 13 and 14: the logo and title images and sounds chosen in the settings. Their
// paths are whole paths, usually but not necessarily inside the input folder.
#include <array>
#include <string>

#include "convert/asset_collection.h"
#include "convert/asset_copy.h"
#include "convert/cp932.h"
#include "convert/screen_size_report.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

using SettingsPath = std::string ConversionSettings::*;

// Both images are backgrounds of their screens.
constexpr std::array<SettingsPath, 2> kScreenImages = {&ConversionSettings::logoImage,
                                                       &ConversionSettings::titleImage};

struct ScreenFile {
    SettingsPath path;
    std::string_view folder;
};

constexpr std::array<ScreenFile, 2> kScreenSounds = {{
    {&ConversionSettings::logoSound, "bgm"},
    {&ConversionSettings::titleSound, "sound"},
}};

}  // namespace

std::string ScreenFileName(std::string_view path, std::string_view inputFolder) {
    return StorageName(cp932::RemoveAll(path, inputFolder));
}

StageOutcome CollectScreenImages(ConversionRun& run) {
    run.host.SetStatus(SJIS("ロゴ画面,タイトル画面データのコピー中です…。"));
    AssetCopier copier(run, "bgimage");
    for (const SettingsPath image : kScreenImages) {
        const std::string& path = run.settings.*image;
        if (path.empty())
            continue;
        const std::string destinationName = ScreenFileName(path, run.inputFolder);
        run.host.SetStatus(SJIS("ロゴ画面,タイトル画面データのコピー中です…。(") + destinationName +
                           ")");
        copier.Copy(ToFsPath(path), path, destinationName);
        ReportUnlessScreenSize(run, ToFsPath(path), path);
    }
    return StageOutcome::Continue;
}

StageOutcome CollectScreenSounds(ConversionRun& run) {
    for (const ScreenFile& sound : kScreenSounds) {
        const std::string& path = run.settings.*sound.path;
        if (path.empty())
            continue;
        const std::string destinationName = ScreenFileName(path, run.inputFolder);
        run.host.SetStatus(SJIS("ロゴ音楽,タイトル音楽データのコピー中です…。(") + destinationName +
                           ")");
        AssetCopier(run, sound.folder).Copy(ToFsPath(path), path, destinationName);
    }
    return StageOutcome::Continue;
}

}  // namespace talvera
