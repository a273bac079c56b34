// The end of an engine-file stage that could not open (or finish writing) a file.
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

// Stops the run quietly and gives the stage's result, false.
inline bool StoppedQuietly(ConversionRun& run, const fs::path& file) {
    run.StopQuietly(file);
    return false;
}

}  // namespace talvera
