/*
 * Checks which folder LocateEngine picks and how it words a refusal, with temporary folders and
 * made-up paths, so no installed engine is needed.
 */
#include "playtest/engine_location.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera::playtest {
namespace {

TEST(LocateEngine, TakesTheFolderOfTheEnvironmentFirst) {
    const EngineLocation engine = LocateEngine("/no/such/engine", "/src/talvera");
    EXPECT_EQ(engine.folder, fs::path("/no/such/engine"));
    EXPECT_EQ(engine.Driver(), fs::path("/no/such/engine/bin/krkr"));
    EXPECT_FALSE(engine.Usable());
    EXPECT_NE(engine.unusableReason.find("no Kirikiri engine at /no/such/engine"),
              std::string::npos)
        << engine.unusableReason;
}

TEST(LocateEngine, ElseTakesTheSharedFolderBesideTheSources) {
    // The cast gives both list elements one type, which the loop needs to deduce the list.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const testing::TempFolder temp;
        // The talvera folder is never created; the path is worked out from its text.
        const EngineLocation engine = LocateEngine(unset, temp.Path() / "talvera");
        EXPECT_EQ(engine.folder, temp.Path() / "shared" / "engine");
        EXPECT_FALSE(engine.Usable());  // nothing there
    }
}

TEST(LocateEngine, NeedsTheDriverAndTheEngineProgram) {
    const testing::TempFolder temp;
    // Only the driver exists, so the check stops at the absent bin/krkrsdl2, before anything that
    // depends on the machine.
    testing::WriteFile(temp.Path() / "bin" / "krkr", "#!/bin/sh\n");
    const EngineLocation engine = LocateEngine(temp.Path().c_str(), "/src/talvera");
    EXPECT_FALSE(engine.Usable());
    EXPECT_NE(engine.unusableReason.find("no Kirikiri engine"), std::string::npos);
}

}  // namespace
}  // namespace talvera::playtest
