// Placeholder stages until the engine files land.
#include "engine/engine_files.h"

namespace talvera {
bool RewriteEngineConfig(ConversionRun&) { return true; }
bool WriteAboutScenario(ConversionRun&) { return true; }
}  // namespace talvera
