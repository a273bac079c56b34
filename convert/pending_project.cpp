// Placeholder stages until project preparation and asset collection land.
#include "convert/asset_collection.h"
#include "convert/project_preparation.h"

namespace talvera {
// Ignores both arguments: the path is empty whatever is passed.
std::string ProjectFolderPath(std::string_view, std::string_view) { return {}; }
// Like the stages below, reports Continue without touching the run, so it shows no message and
// never stops a conversion.
StageOutcome CheckInputScript(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CheckOutputFolder(ConversionRun&) { return StageOutcome::Continue; }
// Deletes nothing, so an existing project folder stays as it is.
StageOutcome RemoveOldProjectFolder(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CreateProjectFolder(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CopyTemplate(ConversionRun&) { return StageOutcome::Continue; }
// A real definition of a function must replace its line here, because a program may hold only one
// definition of each.
StageOutcome CollectBackgrounds(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CollectCharacterImages(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CollectBackgroundMusic(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CollectMidiMusic(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CollectSoundEffects(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CollectScreenImages(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome CollectScreenSounds(ConversionRun&) { return StageOutcome::Continue; }
// Gives the same empty name for every input.
std::string ScreenFileName(std::string_view, std::string_view) { return {}; }
}  // namespace talvera
