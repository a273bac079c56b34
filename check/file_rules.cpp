// The pictures and sounds of the script and of the logo and title screens, found the way the
// asset stages find them (the same extension trials), and looked at the way the engine will:
// a picture it cannot load or a sound file that is missing stops the game.
#include "check/file_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/cp932.h"
#include "check/nearest_name.h"
#include "image/engine_bmp.h"
#include "image/image_cache.h"
#include "image/image_size.h"
#include "translate/asset_kinds.h"
#include "translate/command_table.h"
#include "translate/conventions.h"
#include "translate/extension_trial.h"

namespace talvera {

namespace {

// A background or screen picture of any other size is reported by JudgePicture.
constexpr ImageSize kScreenSize{640, 480};

// The extension without its dot, in lower case. The search stops at the last dot or separator,
// whichever comes later: BG.PNG gives png, while bg.old\room stops at the backslash and gives an
// empty text.
std::string LowerExtension(std::string_view name) {
    const std::size_t dot = name.find_last_of(".\\/");
    if (dot == std::string_view::npos || name[dot] != '.')
        return {};
    std::string extension(name.substr(dot + 1));
    // tolower is undefined for negative values, which the bytes of Japanese names have where char
    // is signed, hence the cast.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// What the engine will make of a picture.
struct PictureVerdict {
    // Stays true for a bitmap that the engine refuses but the copy can rewrite, so such a file
    // gets BmpRewritten and not NotAnImage.
    bool loads = true;
    std::optional<ImageSize> size;  // unknown for the formats that only the engine reads
    bool bmpRewritten = false;      // a bitmap that the copy writes in the plain form
};

PictureVerdict Unloadable() {
    PictureVerdict verdict;
    verdict.loads = false;
    return verdict;
}

PictureVerdict OfSize(ImageSize size) {
    PictureVerdict verdict;
    verdict.size = size;
    return verdict;
}

// The bitmap must decode here, and then the engine must accept its bytes. If the engine refuses
// them, PlainBmp decides: with a plain form the picture counts as loading and rewritten, without
// one as not loading.
PictureVerdict ProbeBitmap(const fs::path& path) {
    std::string bytes;
    const DecodedImage dib = DecodeThroughActiveCache(path, ImageFormat::Bmp);
    if (!dib.loaded || !ReadWholeFile(path, bytes))
        return Unloadable();
    PictureVerdict verdict = OfSize({dib.width, std::abs(dib.height)});
    if (!EngineLoadsBmp(bytes)) {
        verdict.bmpRewritten = PlainBmp(bytes).has_value();
        verdict.loads = verdict.bmpRewritten;
    }
    return verdict;
}

// The content decides before the name: a PNG called room.bmp is judged as a PNG. The extension
// counts only when the first bytes give no format, and then only tlg passes, with no size, so that
// the size rule skips it.
PictureVerdict ProbePicture(const fs::path& path, std::string_view name) {
    const std::string extension = LowerExtension(name);
    // The decoder of the conversion: by the file's first bytes.
    const std::optional<ImageFormat> format = ImageFormatOfFile(path);
    if (format == ImageFormat::Bmp)
        return ProbeBitmap(path);
    if (format) {
        const DecodedImage image = DecodeThroughActiveCache(path, *format);
        return image.loaded ? OfSize(*image.Size()) : Unloadable();
    }
    // Kirikiri's own format: the engine reads it, this program does not.
    if (extension == "tlg")
        return {};
    return Unloadable();
}

bool IsWaveTypeSound(std::string_view name) {
    const std::string extension = LowerExtension(name);
    return extension == "wav" || extension == "ogg" || extension == "tcw";
}

bool IsMidi(std::string_view name) {
    return cp932::Contains(name, ".mid") || cp932::Contains(name, ".MID");
}

std::string SizeText(const ImageSize& size) {
    return std::to_string(size.width) + SJIS("×") + std::to_string(std::abs(size.height));
}

// Says what is wrong with a picture that exists; report receives the rule and the message.
template <typename Report>
void JudgePicture(const fs::path& path, const std::string& name, bool background,
                  const Report& report) {
    const PictureVerdict verdict = ProbePicture(path, name);
    if (!verdict.loads) {
        report(Rule::NotAnImage,
               name + SJIS(" は吉里吉里が読み込める画像ではありません（PNG、JPEG、BMP）。"
                           "吉里吉里はここで停止します"));
        return;
    }
    // A rewritten bitmap goes on to the size rule, so one picture can get both findings.
    if (verdict.bmpRewritten) {
        report(Rule::BmpRewritten,
               name + SJIS(" は吉里吉里が読み込めない形式の BMP です（圧縮、色マスクまたは新しい"
                           "ヘッダー）。変換のときに無圧縮の BMP に書き直されます"));
    }
    // A bitmap stored top-down has a negative height; it is as tall as its magnitude.
    if (background && verdict.size &&
        !(verdict.size->width == kScreenSize.width &&
          std::abs(verdict.size->height) == kScreenSize.height)) {
        report(Rule::BackgroundSize, name + SJIS(" は ") + SizeText(*verdict.size) +
                                         SJIS(" です。640×480 の画面に合わせて拡大縮小されます"));
    }
}

template <typename Report>
void JudgeSound(const std::string& name, const Report& report) {
    if (IsWaveTypeSound(name))
        return;
    report(Rule::UnplayableSound,
           name +
               (LowerExtension(name) == "mp3" ? SJIS(" は MP3 です。吉里吉里は MP3 を鳴らせません")
                                              : SJIS(" は吉里吉里が鳴らせる音声ではありません")) +
               SJIS("（WAV か Ogg Vorbis にしてください）"));
}

// The files of the input folder itself, for suggesting the name that was likely meant.
class InputFolderListing {
  public:
    explicit InputFolderListing(const std::string& inputFolder) : folder_(inputFolder) {}

    // The folder is listed on the first call only, so a check without missing files does not list
    // it. listed_ is set first, so a folder that cannot be read is not tried again; its index
    // stays empty and suggests nothing. The calls share the search budget of names_, and once that
    // is spent there are no more suggestions.
    std::optional<std::string> Nearest(std::string_view name) {
        if (!listed_) {
            listed_ = true;
            std::vector<std::string> names;
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(ToFsPath(folder_), error)) {
                // A file name that code page 932 cannot express is left out of the suggestions and
                // does not end the check.
                try {
                    names.push_back(FromFsPath(entry.path().filename()));
                } catch (const cp932::ConversionError&) {
                }
            }
            names_ = NameIndex(names);
        }
        return names_.Nearest(name);
    }

  private:
    std::string folder_;
    bool listed_ = false;
    NameIndex names_;
};

struct NamedFile {
    std::size_t firstLine = 0;
    std::size_t otherLines = 0;
    bool exists = false;
    bool isFolder = false;
    std::string fileToRead;              // the file on disk the name stands for
    std::vector<std::string> caseTwins;  // files that differ from the name only in case
};

// The kinds of file that script lines name: every ScriptAsset before None, in the order in
// which the check lists them.
constexpr auto kFileKindCount = static_cast<std::size_t>(ScriptAsset::None);

std::string TriedText(ExtensionTrial trial) {
    switch (trial) {
        case ExtensionTrial::Images:
            return SJIS("（.bmp と .png も探しました）");
        case ExtensionTrial::Sounds:
            return SJIS("（.wav、.ogg、.mp3 も探しました）");
        case ExtensionTrial::None:
            break;
    }
    return {};
}

// The files that the lines of one kind name, in name order and in the order of their first
// lines, gathered in one walk over the script for all the kinds.
class KindFiles {
  public:
    KindFiles(const CheckContext& context, ScriptAsset asset)
        : context_(context),
          asset_(asset),
          command_(FileCommandOf(asset)),
          settler_(context.inputFolder, command_.fileArgument, AssetKindOf(asset).trial) {}

    ScriptAsset Asset() const { return asset_; }
    const CommandRow& Command() const { return command_; }
    const std::map<std::string, NamedFile>& Files() const { return files_; }
    const std::vector<const std::string*>& Order() const { return order_; }

    // A line of the kind's command. A line met before counts for its file without being
    // settled again: a script writes the same few thousand file lines on a million lines.
    void Take(std::size_t index) {
        const std::string_view line = context_.script.lines[index];
        if (const auto known = fileOfLine_.find(line); known != fileOfLine_.end()) {
            if (known->second != nullptr)
                ++known->second->otherLines;
            return;
        }
        if (fileOfLine_.size() >= FileNameSettler::kRemembered)
            fileOfLine_.clear();
        fileOfLine_.emplace(line, Settle(index, line));
    }

  private:
    // The file that a line names, counted for it; nullptr for a line that names none.
    NamedFile* Settle(std::size_t index, std::string_view line) {
        const SettledLine& settled = settler_.Settle(line);
        if (settled.name.empty())
            return nullptr;
        auto [entry, isNew] = files_.try_emplace(settled.name);
        NamedFile& file = entry->second;
        if (!isNew) {
            ++file.otherLines;
            return &file;
        }
        file.firstLine = index + 1;
        file.fileToRead = settled.FileToRead();
        file.caseTwins = settled.caseTwins;
        file.exists = settler_.InputFolder().Holds(settled.FileToRead());
        const fs::path path = ScriptFilePath(context_.inputFolder, settled.FileToRead());
        file.isFolder = file.exists && fs::is_directory(path);
        order_.push_back(&entry->first);
        return &file;
    }

    const CheckContext& context_;
    ScriptAsset asset_;
    const CommandRow& command_;
    FileNameSettler settler_;
    std::map<std::string, NamedFile> files_;  // by name, in name order
    std::vector<const std::string*> order_;   // names in the order of their first line
    std::unordered_map<std::string_view, NamedFile*> fileOfLine_;  // lines met so far
};

// Decodes the pictures that will be judged, all at once on every core, before they are
// judged one by one in the order of their lines.
void PrefetchPictures(const std::string& inputFolder, const KindFiles& kind) {
    std::vector<ImageRequest> requests;
    for (const std::string* name : kind.Order()) {
        const NamedFile& file = kind.Files().at(*name);
        if (!file.exists || file.isFolder)
            continue;
        const fs::path path = ScriptFilePath(inputFolder, file.fileToRead);
        if (const std::optional<ImageFormat> format = ImageFormatOfFile(path))
            requests.push_back({path, *format});
    }
    ActiveImageCache()->Prefetch(requests);
}

void JudgeKind(const CheckContext& context, const KindFiles& kind, InputFolderListing& listing) {
    const ScriptAsset asset = kind.Asset();
    const CommandRow& command = kind.Command();
    const ExtensionTrial trial = AssetKindOf(asset).trial;
    if (asset == ScriptAsset::Backgrounds || asset == ScriptAsset::CharacterImages)
        PrefetchPictures(context.inputFolder, kind);
    for (const std::string* named : kind.Order()) {
        const std::string& name = *named;
        const NamedFile& file = kind.Files().at(name);
        const auto report = [&](Rule rule, std::string message) {
            if (file.otherLines > 0) {
                message += SJIS("（ほかに ") + std::to_string(file.otherLines) +
                           SJIS(" 行で使われています）");
            }
            context.findings.Add(rule, file.firstLine, std::move(message));
        };
        if (!file.caseTwins.empty()) {
            std::string twins;
            for (const std::string& twin : file.caseTwins)
                twins += (twins.empty() ? "" : SJIS("、")) + twin;
            report(Rule::AmbiguousFileName,
                   std::string(command.keyword) + SJIS(" の ") + name +
                       SJIS(" には大文字と小文字だけが違うファイルが複数あります（") + twins +
                       SJIS("）。どれのことか決められないため、プロジェクトに入りません"));
            continue;
        }
        if (!file.exists || file.isFolder) {
            std::string message =
                std::string(command.keyword) + SJIS(" の ") + name +
                (file.isFolder ? SJIS(" はフォルダです")
                               : SJIS(" が入力フォルダにありません") + TriedText(trial));
            if (!file.isFolder) {
                if (const std::optional<std::string> near = listing.Nearest(name))
                    message += SJIS("。") + *near + SJIS(" のことですか");
            }
            report(Rule::MissingFile, std::move(message));
            continue;
        }
        if (file.fileToRead != name) {
            report(Rule::FileNameCase, std::string(command.keyword) + SJIS(" の ") + name +
                                           SJIS(" はありませんが、大文字と小文字だけが違う ") +
                                           file.fileToRead +
                                           SJIS(" を、スクリプトの名前でプロジェクトに入れます"));
        }
        const fs::path path = ScriptFilePath(context.inputFolder, file.fileToRead);
        switch (asset) {
            case ScriptAsset::Backgrounds:
            case ScriptAsset::CharacterImages:
                JudgePicture(path, name, asset == ScriptAsset::Backgrounds, report);
                break;
            case ScriptAsset::BackgroundMusic:
            case ScriptAsset::SoundEffects:
                JudgeSound(name, report);
                break;
            case ScriptAsset::MidiMusic:
            case ScriptAsset::None:
                break;
        }
    }
}

struct ScreenFile {
    // A pointer to the member that holds the path, so that one loop can read all four settings.
    std::string ConversionSettings::*path;
    std::string_view key;
    const char* name;  // UTF-8
    bool picture;
};

constexpr ScreenFile kScreenFiles[] = {
    {&ConversionSettings::logoImage, ";TL_EDIT_S2_LOGO_FILE", "ロゴ画面の画像", true},
    {&ConversionSettings::logoSound, ";TL_EDIT_S2_LOGO_WAV", "ロゴ画面の音楽", false},
    {&ConversionSettings::titleImage, ";TL_EDIT_S2_TITLE_FILE", "タイトル画面の画像", true},
    {&ConversionSettings::titleSound, ";TL_EDIT_S2_TITLE_WAV", "タイトル画面の音楽", false},
};

// Unlike the names in the script, these paths are used as they stand, without the input folder and
// without extension trials. An empty setting is skipped, and a missing file gets one finding. Both
// pictures are judged as backgrounds, so a logo of 800×600 gets the size finding too.
void CheckScreenFiles(const CheckContext& context) {
    for (const ScreenFile& screen : kScreenFiles) {
        const std::string& path = context.settings.*screen.path;
        if (path.empty())
            continue;
        const auto report = [&](Rule rule, std::string message) {
            context.AddForSetting(screen.key, rule,
                                  cp932::Literal(screen.name) + SJIS("：") + message);
        };
        if (!FileExists(ToFsPath(path))) {
            report(Rule::MissingScreenFile,
                   path + SJIS(" がありません（この画面には使われません）"));
            continue;
        }
        // IsMidi is asked before JudgeSound, which would call a .mid file unplayable.
        if (screen.picture) {
            JudgePicture(ToFsPath(path), path, true, report);
        } else if (IsMidi(path)) {
            report(Rule::MidiMusic,
                   path + SJIS(" は MIDI です。MIDI の音楽は一部のエンジン（Windows の吉里吉里2）"
                               "でしか鳴りません"));
        } else {
            JudgeSound(path, report);
        }
    }
}

// The files of every kind, gathered in one walk over the script's lines: entry k holds those
// of ScriptAsset k, whose lines are those of its one file command.
std::vector<KindFiles> GatheredFiles(const CheckContext& context) {
    std::vector<KindFiles> kinds;
    for (std::size_t kind = 0; kind < kFileKindCount; ++kind)
        kinds.emplace_back(context, static_cast<ScriptAsset>(kind));
    const ScriptText& script = context.script;
    for (std::size_t index = 0; index < script.Size(); ++index) {
        const CommandRow* row = script.Row(index);
        if (row != nullptr && row->asset != ScriptAsset::None)
            kinds[static_cast<std::size_t>(row->asset)].Take(index);
    }
    return kinds;
}

}  // namespace

void CheckFiles(const CheckContext& context) {
    // A check inside a conversion shares the pictures that the conversion decoded.
    ImageCache ownCache;
    std::optional<ImageCacheScope> ownScope;
    if (ActiveImageCache() == nullptr)
        ownScope.emplace(ownCache);
    InputFolderListing listing(context.inputFolder);
    for (const KindFiles& kind : GatheredFiles(context))
        JudgeKind(context, kind, listing);
    CheckScreenFiles(context);
}

}  // namespace talvera
