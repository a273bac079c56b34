// The head start of a run's picture work: every picture the run will look at, decoded at
// once on every core as soon as the script's lines are known.
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

// Decodes every picture that the run will look at (the size of each background and of the
// logo and title images, the size and alpha of each character image) into the run's image
// cache. The stages then find them decoded and go on in their own order, so that nothing
// they write changes. Only a head start: whatever goes wrong here is met again, in its
// place, by the stage that needs the picture.
void PrefetchImages(ConversionRun& run);

}  // namespace talvera
