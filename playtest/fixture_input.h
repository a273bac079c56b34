// The input folder of a play test: an engine fixture (testdata/engine/NAME) as an author has
// it. The fixtures keep their scripts and settings files in UTF-8 so that they read well in
// the repository; the copy turns every .txt file into code page 932 with CR LF line ends.
#pragma once

#include "base/file_system.h"

namespace talvera::playtest {

// Copies the fixture folder's files and subfolders into the destination folder (made if
// needed). Throws PlayError when a file cannot be copied or a text is not code page 932.
void CopyFixture(const fs::path& fixture, const fs::path& destination);

}  // namespace talvera::playtest
