// What the engine-file tests share: a run over a project folder and a work folder inside a
// temporary folder, with a host that records what the stage shows.
#pragma once

#include <string>

#include "convert/conversion_run.h"
#include "testsupport/test_support.h"

namespace talvera::testing {

struct EngineRunFixture {
    TempFolder temp;
    RecordingHost host;
    RecordingClock clock;
    ConversionRun run{host, clock, temp.Text()};

    EngineRunFixture() {
        host.settings.projectFolder = temp.Text() + "game_kr";
        fs::create_directories(ProjectFile("system"));
        fs::create_directories(ProjectFile("scenario"));
        run.workFolder = temp.Path() / "work";
        fs::create_directories(run.workFolder);
    }

    fs::path ProjectFile(const std::string& relative) const { return run.ProjectFile(relative); }
};

}  // namespace talvera::testing
