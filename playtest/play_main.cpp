// The play tests' entry point. When the engine is missing or cannot run here, the run says
// why, once, and every test that needs the engine skips (PlayTest::SetUp).
#include <gtest/gtest.h>

#include <iostream>

#include "playtest/engine_location.h"

namespace {

class EngineEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        const talvera::playtest::EngineLocation& engine = talvera::playtest::TheEngine();
        if (!engine.Usable())
            std::cout << "Engine tests skipped: " << engine.unusableReason << std::endl;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return RUN_ALL_TESTS();
}
