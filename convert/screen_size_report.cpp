#include "convert/screen_size_report.h"

#include "base/cp932.h"
#include "image/image_size.h"

namespace talvera {

namespace {

constexpr ImageSize kScreenSize{640, 480};

}  // namespace

void ReportUnlessScreenSize(ConversionRun& run, const fs::path& image, std::string_view shownPath) {
    if (GetImageSize(image) == kScreenSize)
        return;
    run.AppendToErrorLog(SJIS("グラフィック読込(.GraphLoad)にサイズ640×480以外の画像(") +
                         std::string(shownPath) + SJIS(")が使用されました。") + "\r\n");
}

}  // namespace talvera
