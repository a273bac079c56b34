// A game packed with `talvera-cli pack` and started by the packed engine program from its
// data.xp3, as a player starts it: it must play both routes of the bundled example to the
// title without a console error, and stand at every step where the unpacked project stands.
#include "playtest/play_test.h"

namespace talvera::playtest {
namespace {

// What a step of the play leaves for comparison: the place, the layers and the game
// variables, without the example's random round count and the liking that grows with it.
std::vector<std::string> Facts(const GameState& state) {
    std::vector<std::string> facts;
    for (const std::string& fact : state.RestoredFacts()) {
        if (!fact.starts_with("f.回数=") && !fact.starts_with("f.好感度="))
            facts.push_back(fact);
    }
    return facts;
}

class PackPlay : public PlayTest {
  protected:
    // Both routes of the example from the title back to the title, a state at each step.
    std::vector<std::vector<std::string>> PlayBothRoutes() {
        std::vector<std::vector<std::string>> steps;
        steps.push_back(Facts(player_->WaitFor(player_->AtTitle())));
        for (int choice = 0; choice < 2; ++choice) {
            for (const char* text : {"春の風が", "「おはよう！", "ミサキが小さく手を振っている",
                                     "「ねえ、放課後は", "ここで[[ヒント]をひとつ"})
                steps.push_back(Facts(player_->ReachText(text)));
            player_->ClickUntil(
                player_->AtLine(player_->LineAfter("屋上へ行く", "[endselect][s]"), "the choice"));
            steps.push_back(Facts(player_->Choose(
                choice, choice == 0 ? "夕焼けが街を赤く染めている" : "静かな図書室で")));
            steps.push_back(Facts(player_->ReachText("「また明日ね」")));
            steps.push_back(Facts(player_->ReachText(choice == 0 ? "ふたりで並んで歩く帰り道"
                                                                 : "ひとりで歩く帰り道")));
            steps.push_back(Facts(player_->ClickUntil(player_->AtTitle())));
        }
        return steps;
    }
};

TEST_P(PackPlay, TheDemoStartsFromItsArchiveAndPlaysAsTheUnpackedProject) {
    const fs::path project = ConvertDemo();
    Start(project);
    const std::vector<std::vector<std::string>> unpacked = PlayBothRoutes();
    ExpectNoErrorsBut(DemoWarningsAllowed());
    session_->Stop();

    PlayPackedGames();
    Start(project);
    const std::string console = session_->Console();
    EXPECT_NE(console.find("data.xp3"), std::string::npos) << session_->ConsoleTail();
    const std::vector<std::vector<std::string>> packed = PlayBothRoutes();
    ASSERT_EQ(packed.size(), unpacked.size());
    for (std::size_t step = 0; step < packed.size(); ++step)
        EXPECT_EQ(packed[step], unpacked[step]) << "step " << step;
    ExpectNoErrorsBut(DemoWarningsAllowed());
}

INSTANTIATE_TEST_SUITE_P(Kag, PackPlay, ::testing::ValuesIn(kKagSystems), KagSystemName);

}  // namespace
}  // namespace talvera::playtest
