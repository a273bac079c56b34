// The engine's screen is 640x480; a background of another size is shown cut or with a
// border, so the user is told.
#pragma once

#include <string_view>

#include "convert/conversion_run.h"

namespace talvera {

// Appends the size report naming shownPath when the image is a picture of another size than
// 640x480. A file that is missing or cannot be read as a picture gets no size report.
void ReportUnlessScreenSize(ConversionRun& run, const fs::path& image, std::string_view shownPath);

}  // namespace talvera
