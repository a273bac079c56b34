// Stages 13 and 14: the logo and title images and sounds chosen in the settings. Their
// paths are whole paths, usually but not necessarily inside the input folder.
#include "convert/screen_assets.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/file_system.h"
#include "convert/asset_collection.h"
#include "convert/asset_copy.h"
#include "convert/screen_size_report.h"
#include "translate/conventions.h"
#include "translate/screen_file_name.h"

namespace talvera {

namespace {

using SettingsPath = std::string ConversionSettings::*;

// A logo or title file: where the settings hold it, what the game then shows, where it goes
// in the project and what the error log calls it when it does not exist.
struct ScreenAsset {
    SettingsPath chosen;
    std::string ScreenFiles::*shown;
    std::string_view folder;
    const char* name;  // UTF-8
};

// Both images are backgrounds of their screens.
constexpr std::array<ScreenAsset, 2> kScreenImages = {{
    {&ConversionSettings::logoImage, &ScreenFiles::logoImage, "bgimage", "ロゴ画面の画像"},
    {&ConversionSettings::titleImage, &ScreenFiles::titleImage, "bgimage", "タイトル画面の画像"},
}};

constexpr std::array<ScreenAsset, 2> kScreenSounds = {{
    {&ConversionSettings::logoSound, &ScreenFiles::logoSound, "bgm", "ロゴ画面の音楽"},
    {&ConversionSettings::titleSound, &ScreenFiles::titleSound, "sound", "タイトル画面の音楽"},
}};

// The chosen file when it exists (the game then shows it); an empty text when none is
// chosen or it does not exist, which the error log tells (a settings file from another
// machine names files that are not here, and the engine would stop the game at them).
std::string ShownFile(ConversionRun& run, const ScreenAsset& asset) {
    const std::string& path = run.settings.*asset.chosen;
    if (!path.empty() && !FileExists(ToFsPath(path))) {
        run.LogConversionLine(SJIS("警告：") + cp932::Literal(asset.name) + "(" + path +
                              SJIS(")が見つからないため、使用しませんでした。"));
        run.host.ReportMissingFile(path);
        return {};
    }
    run.screenFiles.*asset.shown = path;
    return path;
}

}  // namespace

StageOutcome CollectScreenImages(ConversionRun& run) {
    run.host.SetStatus(SJIS("ロゴ画面,タイトル画面データのコピー中です…。"));
    // One copier for both, so that a logo and a title of the same name are told apart.
    AssetCopier copier(run, kScreenImages.front().folder);
    for (const ScreenAsset& image : kScreenImages) {
        const std::string path = ShownFile(run, image);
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
    for (const ScreenAsset& sound : kScreenSounds) {
        const std::string path = ShownFile(run, sound);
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
