#include "convert/asset_copy.h"

#include "convert/cp932.h"

namespace talvera {

AssetCopier::AssetCopier(ConversionRun& run, std::string_view folder)
    : run_(run), folder_(run.ProjectFile(folder)) {}

void AssetCopier::Copy(const fs::path& source, const std::string& shownName,
                       const std::string& destinationName) {
    // Only a file that arrived can have overwritten another.
    if (!CopyFileOver(source, folder_ / ToFsPath(destinationName))) {
        if (!PathExists(source))
            run_.host.ReportMissingFile(shownName);
        return;
    }
    auto [earlier, isNew] = shownNameByDestination_.try_emplace(destinationName, shownName);
    if (isNew || earlier->second == shownName)
        return;
    run_.AppendToErrorLog(
        SJIS("警告：(") + earlier->second + SJIS(")と(") + shownName + SJIS(")は同じファイル名(") +
        destinationName +
        SJIS(")でコピーされました。後のファイルが先のファイルを上書きしています。") + "\r\n");
    earlier->second = shownName;
}

}  // namespace talvera
