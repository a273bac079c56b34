#include "form/game_player.h"

#include <QAction>
#include <QTest>
#include <chrono>
#include <optional>
#include <thread>

#include "base/text_file.h"
#include "engine/kag_import.h"
#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

// A form whose settings name a project, the PATH without engines, and a stand-in engine that
// writes down what it was given (the real engine plays games in the engine tests).
class GamePlayerTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        fs::create_directories(noEngines_);
        noEnginesOnPath_.emplace("PATH", noEngines_);
        noEngineVariable_.emplace("TALVERA_ENGINE", fs::path());
        // Where the picked engine is kept for the next start: this test's own folder.
        userTemplate_.emplace("TALVERA_USER_TEMPLATE", folder_.Path() / "user" / "template");
        View().Settings().projectFolder = FromFsPath(project_);
    }

    void MakeProject(bool withKagSystem = true) {
        WriteFile(project_ / "startup.tjs", "// start\r\n");
        if (!withKagSystem)
            return;
        for (const std::string_view script : KagSystemScripts())
            WriteFile(project_ / "system" / script, "// system\r\n");
    }

    fs::path MakeEngine(const fs::path& folder) {
#ifdef _WIN32
        // The Windows build's stand-in, a small program that writes down its arguments.
        const fs::path engine = folder / "krkrz.exe";
        fs::copy_file(ProgramFolderOfBuild() / "talvera_stand_in_engine.exe", engine,
                      fs::copy_options::overwrite_existing);
#else
        const fs::path engine = folder / "krkrsdl2";
        WriteFile(engine, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n");
        fs::permissions(engine, fs::perms::owner_all);
#endif
        return engine;
    }

    // What the engine was given, once it has written it down.
    std::vector<std::string> ArgumentsOf(const fs::path& engine) {
        const fs::path written = engine.string() + ".arguments";
        for (int i = 0; i < 100 && testing::ReadFileIfAny(written).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return SplitLines(ReadFile(written));
    }

    void ChoosePlayInMenu() {
        for (QAction* action : Frame().findChildren<QAction*>()) {
            if (action->text() == Q("ゲームの起動(&P)\tF5"))
                return action->trigger();
        }
        ADD_FAILURE() << "no menu item for playing";
    }

    fs::path project_ = folder_.Path() / "out" / "story_kr";
    fs::path noEngines_ = folder_.Path() / "bin";
    std::optional<ScopedEnvironment> noEnginesOnPath_;
    std::optional<ScopedEnvironment> noEngineVariable_;
    std::optional<ScopedEnvironment> userTemplate_;
};

TEST_F(GamePlayerTest, SaysWhatIsMissingBeforeAGameCanStart) {
    ChoosePlayInMenu();
    MakeProject(false);
    ChoosePlayInMenu();
    EXPECT_EQ(dialogs_.RequestsOf("warning:"),
              (QStringList{NoProjectMessage(),
                           NoKagSystemMessage(QString::fromStdString(project_.string()))}));
}

TEST_F(GamePlayerTest, StartsTheEngineOnThePathWithTheProject) {
    MakeProject();
    const fs::path engine = MakeEngine(noEngines_);
    ChoosePlayInMenu();
    EXPECT_TRUE(dialogs_.requests.isEmpty()) << dialogs_.requests.join(u'\n').toStdString();
    const std::vector<std::string> arguments = ArgumentsOf(engine);
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.front(), "-readencoding=Shift_JIS");
    EXPECT_EQ(arguments.back(), project_.string());
}

TEST_F(GamePlayerTest, WithoutAnEngineOffersToPickOneAndKeepsIt) {
    MakeProject();
    ChoosePlayInMenu();  // answered No
    EXPECT_EQ(dialogs_.requests, QStringList{Q("ask:") + NoEngineQuestion()});

    const fs::path engine = MakeEngine(folder_.Path());
    dialogs_.answers.push_back(true);
    dialogs_.files.push_back(QString::fromStdString(engine.string()));
    ChoosePlayInMenu();
    EXPECT_EQ(ArgumentsOf(engine).back(), project_.string());

    fs::remove(engine.string() + ".arguments");
    dialogs_.requests.clear();
    ChoosePlayInMenu();  // the picked engine is kept: nothing is asked again
    EXPECT_TRUE(dialogs_.requests.isEmpty());
    EXPECT_EQ(ArgumentsOf(engine).back(), project_.string());

    // The next start of the form (a new player) takes it too, without a question.
    fs::remove(engine.string() + ".arguments");
    GamePlayer nextStart(dialogs_, nullptr);
    nextStart.Play(View().Settings());
    EXPECT_TRUE(dialogs_.requests.isEmpty());
    EXPECT_EQ(ArgumentsOf(engine).back(), project_.string());

    // An engine that is gone is not offered: the question comes again. (Windows lets the
    // program go once the stand-in has ended.)
    std::error_code error;
    for (int i = 0; i < 100 && !fs::remove(engine, error); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(fs::exists(engine));
    GamePlayer afterRemoval(dialogs_, nullptr);
    afterRemoval.Play(View().Settings());
    EXPECT_EQ(dialogs_.requests, QStringList{Q("ask:") + NoEngineQuestion()});
}

}  // namespace
}  // namespace talvera::testing
