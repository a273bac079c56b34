/*
 * Brings single files into one project folder and notices when two of them land on the same name.
 * Copy leaves the transfer to CopyForTheEngine, which duplicates the bytes or writes a converted
 * bitmap, and records the destination only if that succeeded. The record belongs to the copier, so
 * a clash shows only between files that went through the same AssetCopier.
 */
#include "convert/asset_copy.h"

#include <cctype>
#include <optional>

#include "base/cp932.h"
#include "image/engine_bmp.h"

namespace talvera {

AssetCopier::AssetCopier(ConversionRun& run, std::string_view folder)
    : run_(run), folder_(run.ProjectFile(folder)) {}

namespace {

bool HasBmpExtension(std::string_view name) {
    // For a three-byte name the unsigned size() - 4 would wrap to a huge start, and substr would
    // throw.
    if (name.size() < 4)
        return false;
    std::string extension(name.substr(name.size() - 4));
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".bmp";
}

}  // namespace

bool AssetCopier::CopyForTheEngine(const fs::path& source, const fs::path& destination,
                                   const std::string& shownName) {
    std::string bytes;
    if (!HasBmpExtension(shownName) || !ReadWholeFile(source, bytes) || EngineLoadsBmp(bytes))
        return CopyFileOver(source, destination);
    const std::optional<std::string> plain = PlainBmp(bytes);
    if (!plain)
        return CopyFileOver(source, destination);
    run_.LogConversionLine(SJIS("修正：BMPファイル(") + shownName +
                           SJIS(")を吉里吉里で読み込める無圧縮の形式に変換しました"));
    return WriteWholeFile(destination, *plain);
}

void AssetCopier::Copy(const fs::path& source, const std::string& shownName,
                       const std::string& destinationName) {
    // Only a file that arrived can have overwritten another.
    if (!CopyForTheEngine(source, folder_ / ToFsPath(destinationName), shownName)) {
        if (!PathExists(source))
            run_.host.ReportMissingFile(shownName);
        return;
    }
    // try_emplace leaves an existing entry alone, so earlier still gives the previous name.
    auto [earlier, isNew] = shownNameByDestination_.try_emplace(destinationName, shownName);
    if (isNew || earlier->second == shownName)
        return;
    run_.LogConversionLine(
        SJIS("警告：(") + earlier->second + SJIS(")と(") + shownName + SJIS(")は同じファイル名(") +
        destinationName +
        SJIS(")でコピーされました。後のファイルが先のファイルを上書きしています。"));
    // A third file is then reported against the second.
    earlier->second = shownName;
}

}  // namespace talvera
