#include "convert/screen_size_report.h"

#include <optional>

#include "base/cp932.h"
#include "image/image_size.h"
#include "script/vocabulary.h"

namespace talvera {

namespace {

constexpr ImageSize kScreenSize{640, 480};

}  // namespace

void ReportUnlessScreenSize(ConversionRun& run, const fs::path& image, std::string_view shownPath) {
    // A file that is missing or no picture gets its one line from the check, which says
    // which; calling it a picture of another size would only mislead.
    const std::optional<ImageSize> size = GetImageSize(image);
    if (!size || *size == kScreenSize)
        return;
    run.LogConversionLine(SJIS("グラフィック読込(") + KeywordOf(CommandId::GraphLoad) +
                          SJIS(")にサイズ640×480以外の画像(") + std::string(shownPath) +
                          SJIS(")が使用されました。"));
}

}  // namespace talvera
