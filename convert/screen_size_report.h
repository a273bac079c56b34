// The engine's screen is 640x480; a background of another size is shown cut or with a
// border, so the user is told.
#pragma once

#include <string_view>

#include "convert/conversion_run.h"

namespace talvera {

// Appends the size report naming shownPath unless the image is exactly 640x480. An image
// that cannot be read counts as another size.
void ReportUnlessScreenSize(ConversionRun& run, const fs::path& image, std::string_view shownPath);

}  // namespace talvera
