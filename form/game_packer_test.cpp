/*
 * Drives packing from the menu item to the files on disk. The fixture points the settings at a
 * project folder that is filled only by MakeProject, and narrows PATH to a folder that is empty
 * until MakeEngineOnPath, so each test chooses what there is to find. Dialog answers are queued in
 * dialogs_ before the menu item is triggered, and what was asked is read from its requests
 * afterwards; a question without a queued answer counts as No.
 */
#include "form/game_packer.h"

#include <QAction>
#include <QLabel>
#include <map>
#include <optional>
#include <string>

#include "archive/xp3_reader.h"
#include "base/cp932.h"
#include "engine/kag_import.h"
#include "form/game_player.h"
#include "form/qt_text.h"
#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

#ifdef _WIN32
// An engine is looked for under the first name and packed under the second, which follows the
// project: story_kr becomes story.
constexpr const char* kEngineName = "krkrz.exe";
constexpr const char* kGameProgram = "story.exe";
#else
constexpr const char* kEngineName = "krkrsdl2";
constexpr const char* kGameProgram = "story";
#endif

// A form whose settings name a converted project and whose PATH holds no engine; the menu
// item is chosen as the user chooses it.
class GamePackerTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        fs::create_directories(bin_);
        fs::create_directories(shipped_);
        // PATH holds this one folder and TALVERA_ENGINE an empty path, so an engine installed on
        // the machine cannot slip into the result.
        pathVariable_.emplace("PATH", bin_);
        engineVariable_.emplace("TALVERA_ENGINE", fs::path());
        View().Settings().projectFolder = FromFsPath(project_);
    }

    void MakeProject() {
        WriteFile(project_ / "startup.tjs", "// start\r\n");
        WriteFile(project_ / "scenario" / "first.ks", "*start\r\n[s]\r\n");
        // Stubs are enough for the system scripts, as the tests compare files and run no game.
        for (const std::string_view script : KagSystemScripts())
            WriteFile(project_ / "system" / script, "// system\r\n");
    }

    fs::path MakeEngineOnPath() {
        const fs::path engine = bin_ / kEngineName;
        WriteFile(engine, "stand-in engine program");
        // A freshly written file has no execute right on Linux, and a program needs one.
        fs::permissions(engine, fs::perms::owner_all);
        return engine;
    }

    // Looks the item up by its visible text; a changed text ends in the failure below, so a test
    // cannot pass without having packed.
    void ChoosePackInMenu() {
        for (QAction* action : Frame().findChildren<QAction*>()) {
            if (action->text() == Q("配布用ﾊﾟｯｹｰｼﾞの作成..."))
                return action->trigger();
        }
        ADD_FAILURE() << "no menu item for packing";
    }

    // The archive's files with their contents.
    std::map<std::u16string, std::string> ArchivedFiles() {
        Xp3Reader reader;
        std::string error;
        std::map<std::u16string, std::string> files;
        if (!reader.Open(shipped_ / "story" / "data.xp3", &error)) {
            ADD_FAILURE() << error;
            return files;
        }
        // files[entry.name] makes the map entry that ReadEntry then fills.
        for (const Xp3Entry& entry : reader.Entries())
            EXPECT_TRUE(reader.ReadEntry(entry, files[entry.name], &error)) << error;
        return files;
    }

    QString StatusText() { return View().findChild<QLabel*>(QStringLiteral("status"))->text(); }

    fs::path project_ = folder_.Path() / "out" / "story_kr";
    fs::path bin_ = folder_.Path() / "bin";
    fs::path shipped_ = folder_.Path() / "shipped";
    // Optional, so that SetUp can set the variables after the folders are made.
    std::optional<ScopedEnvironment> pathVariable_;
    std::optional<ScopedEnvironment> engineVariable_;
};

TEST_F(GamePackerTest, WithoutAConvertedGameSaysSoAndAsksNothingElse) {
    ChoosePackInMenu();
    // The whole request list is compared, which also rules out a folder or engine question.
    EXPECT_EQ(dialogs_.requests, QStringList{Q("warning:") + NoProjectMessage()});
}

TEST_F(GamePackerTest, PacksIntoTheChosenFolderWithTheEngineFromThePath) {
    MakeProject();
    const fs::path engine = MakeEngineOnPath();
    dialogs_.folders.push_back(QString::fromStdU16String(shipped_.u16string()));
    ChoosePackInMenu();

    EXPECT_EQ(dialogs_.RequestsOf("folder:"), QStringList{PackFolderTitle()});
    const QStringList messages = dialogs_.RequestsOf("message:");
    ASSERT_EQ(messages.size(), 1) << dialogs_.requests.join(u'\n').toStdString();
    EXPECT_TRUE(messages.front().startsWith(Q("配布用パッケージを作成しました。")));
    EXPECT_TRUE(dialogs_.RequestsOf("warning:").isEmpty());
    // The last progress text stays standing, since Pack writes no status of its own on success.
    EXPECT_EQ(StatusText(), ToQt(PackStatus(SJIS("完了しました"), 100)));

    const std::map<std::u16string, std::string> files = ArchivedFiles();
    EXPECT_EQ(files.at(u"startup.tjs"), "// start\r\n");
    EXPECT_EQ(files.at(u"scenario/first.ks"), "*start\r\n[s]\r\n");
    EXPECT_EQ(ReadFile(shipped_ / "story" / kGameProgram), "stand-in engine program");
    EXPECT_FALSE(ReadFile(shipped_ / "story" / "README.txt").empty());
    EXPECT_TRUE(PathExists(shipped_ / "story.zip"));
}

TEST_F(GamePackerTest, AsksBeforeReplacingAnEarlierPackage) {
    MakeProject();
    dialogs_.folders.push_back(QString::fromStdU16String(shipped_.u16string()));
    ChoosePackInMenu();  // no engine anywhere: the engine question is answered No
    EXPECT_EQ(dialogs_.RequestsOf("ask:"), QStringList{NoEngineQuestion()});
    ASSERT_TRUE(PathExists(shipped_ / "story" / "data.xp3"));
    EXPECT_FALSE(PathExists(shipped_ / "story" / kGameProgram));

    WriteFile(shipped_ / "story" / "mine.txt", "the author's note");
    dialogs_.requests.clear();
    dialogs_.folders.push_back(QString::fromStdU16String(shipped_.u16string()));
    ChoosePackInMenu();  // both questions answered No: the earlier package stays
    // The engine question comes again, as a No is not remembered, and the one about replacing
    // follows it: two in all, with the replacing one last.
    ASSERT_EQ(dialogs_.RequestsOf("ask:").size(), 2);
    EXPECT_TRUE(dialogs_.RequestsOf("ask:").back().contains(Q("を削除して作り直しますか？")));
    // The extra file would be gone if the folder had been cleared before the answer.
    EXPECT_EQ(ReadFile(shipped_ / "story" / "mine.txt"), "the author's note");
    EXPECT_EQ(StatusText(), Q("パッケージの作成を中止しました。"));
}

// The check's errors are named before anything is packed; Yes packs all the same.
TEST_F(GamePackerTest, AsksFirstWhenTheScriptHasErrors) {
    MakeProject();
    const fs::path script = folder_.Path() / "in" / "story.txt";
    WriteFile(script, SJIS("MORVA!NOVEL_SCR\r\n..Item はじめ\r\n.GraphLoad 森.png\r\n本文@\r\n"
                           "..LinkType Ending\r\n..=============\r\n"));
    View().OpenInputScript(QString::fromStdU16String(script.u16string()));
    // Set again after opening the script, so that the packing aims at the prepared project
    // whatever opening did to the settings.
    View().Settings().projectFolder = FromFsPath(project_);
    dialogs_.requests.clear();
    ChoosePackInMenu();  // answered No
    // The list ends with this question: no folder dialog follows a No.
    EXPECT_EQ(dialogs_.requests, QStringList{Q("ask:") + ScriptErrorsQuestion(1)});
    EXPECT_FALSE(PathExists(shipped_ / "story"));

    dialogs_.requests.clear();
    // One answer is queued for two questions, so only the first gets Yes.
    dialogs_.answers.push_back(true);
    dialogs_.folders.push_back(QString::fromStdU16String(shipped_.u16string()));
    ChoosePackInMenu();  // Yes; the engine question that follows is answered No
    EXPECT_EQ(dialogs_.RequestsOf("ask:"),
              (QStringList{ScriptErrorsQuestion(1), NoEngineQuestion()}));
    EXPECT_TRUE(PathExists(shipped_ / "story" / "data.xp3"));
}

TEST_F(GamePackerTest, RefusesAFolderInsideTheProject) {
    MakeProject();
    dialogs_.folders.push_back(QString::fromStdU16String((project_ / "scenario").u16string()));
    ChoosePackInMenu();
    // The engine question is asked in this run too, before PackGame sees the folder, so the
    // warnings are picked out of the requests.
    const QStringList warnings = dialogs_.RequestsOf("warning:");
    ASSERT_EQ(warnings.size(), 1) << dialogs_.requests.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.front().endsWith(Q("パッケージは作成しませんでした。")));
    EXPECT_FALSE(PathExists(project_ / "scenario" / "story"));
    EXPECT_TRUE(dialogs_.RequestsOf("message:").isEmpty());
}

}  // namespace
}  // namespace talvera::testing
