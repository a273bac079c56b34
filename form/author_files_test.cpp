// Through the form: "はい" to the deletion question never costs the author a file. An old
// project folder that holds the script, a picture, or the settings file loaded or saved in
// the form is refused before the question is even asked.
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "form/qt_text.h"
#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

// Puts two fixed lines before the case's own, so that a case lists only the lines it is about.
void WriteScriptFile(const fs::path& path, const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines = {"MORVA!NOVEL_SCR", Sj("..Item はじまり")};
    for (const std::string& line : utf8Lines)
        lines.push_back(Sj(line));
    WriteFile(path, CrLfLines(lines));
}

// Declared ahead because the two types need each other: the fixture is parameterized by FormCase,
// whose setUp takes the fixture.
struct FormCase;

class AuthorFilesFormCases : public FormTest, public ::testing::WithParamInterface<FormCase> {
  public:
    void ChooseScript(const fs::path& script) { PickScript(PathText(script)); }

    void ChooseOutput(const fs::path& folder) {
        // The answer has to be queued before the click, because the click is what asks for a
        // folder.
        dialogs_.folders.push_back(PathText(folder));
        QTest::mouseClick(Find<QPushButton>("outputFolderPicker"), Qt::LeftButton);
    }

    void LoadSettingsFrom(const fs::path& file) {
        dialogs_.files.push_back(PathText(file));
        View().LoadSettingsFile();
    }

    void SaveSettingsTo(const fs::path& file) {
        dialogs_.files.push_back(PathText(file));
        View().SaveSettingsFile();
    }
};

struct FormCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Lays out the author's files below the root and sets the form up on them.
    void (*setUp)(AuthorFilesFormCases& form, const fs::path& root);
    const char* reason;
};

const FormCase kFormCases[] = {
    {"TheScriptInsideTheProject",
     [](AuthorFilesFormCases& form, const fs::path& root) {
         // With "games" as the output folder, the project folder is games/story_kr, and here the
         // script itself lies in it.
         WriteScriptFile(root / "games/story_kr/story.txt", {"朝。@"});
         form.ChooseScript(root / "games/story_kr/story.txt");
         form.ChooseOutput(root / "games");
     },
     "このフォルダは入力ファイルのフォルダです。"},
    {"APictureInAFolderOfTheProjectsName",
     [](AuthorFilesFormCases& form, const fs::path& root) {
         // The script and the output share the folder "work", so the picture the script loads lies
         // in what would be the project folder.
         WriteScriptFile(root / "work/story.txt", {".GraphLoad story_kr\\room.png", "朝。@"});
         WriteFile(root / "work/story_kr/room.png", "the author's picture");
         form.ChooseScript(root / "work/story.txt");
         form.ChooseOutput(root / "work");
     },
     "変換が読み込む素材ファイル「"},
    {"ASettingsFileLoadedFromTheProject",
     [](AuthorFilesFormCases& form, const fs::path& root) {
         // The script lies outside the output folder, so the settings file alone is the reason for
         // the refusal.
         WriteScriptFile(root / "in/story.txt", {"朝。@"});
         WriteFile(root / "out/story_kr/settings.txt", Sj(";TL_EDIT_TITLE \"朝の物語\"\r\n"));
         form.ChooseScript(root / "in/story.txt");
         form.ChooseOutput(root / "out");
         form.LoadSettingsFrom(root / "out/story_kr/settings.txt");
     },
     "変換が読み込む設定ファイル「"},
    {"ASettingsFileSavedIntoTheProject",
     [](AuthorFilesFormCases& form, const fs::path& root) {
         WriteScriptFile(root / "in/story.txt", {"朝。@"});
         fs::create_directories(root / "out/story_kr");
         form.ChooseScript(root / "in/story.txt");
         form.ChooseOutput(root / "out");
         form.SaveSettingsTo(root / "out/story_kr/my-settings.txt");
         // Without a saved file there would be nothing to protect. A failed ASSERT leaves only
         // this lambda; the test body goes on after it.
         ASSERT_TRUE(fs::exists(root / "out/story_kr/my-settings.txt"));
     },
     "変換が読み込む設定ファイル「"},
};

TEST_P(AuthorFilesFormCases, AreNeverDeletedWhateverTheAnswer) {
    const FormCase& c = GetParam();
    c.setUp(*this, folder_.Path());
    // Setting up the form may already have used dialogs; clearing them leaves only the requests
    // that the conversion makes.
    dialogs_.requests.clear();
    // With "yes" waiting, a question asked by mistake would let the deletion go ahead, and the
    // snapshot would show it.
    dialogs_.answers.push_back(true);  // "はい", should the question come
    // Taken after the setup and over the whole root, so it reveals new or changed files as well as
    // deleted ones.
    const std::map<std::string, std::string> before = FolderSnapshot(folder_.Path());

    QTest::mouseClick(Find<QPushButton>("convert"), Qt::LeftButton);

    EXPECT_TRUE(dialogs_.RequestsOf(QStringLiteral("ask:")).isEmpty());
    const QStringList messages = dialogs_.RequestsOf(QStringLiteral("message:"));
    // Stops the test here if there is no message, since the checks below read the first one.
    ASSERT_EQ(messages.size(), 1) << dialogs_.requests.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(messages.front().contains(Q("は削除できません。")))
        << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(Q(c.reason))) << messages.front().toStdString();
    EXPECT_EQ(FolderSnapshot(folder_.Path()), before);
    auto* convert = Find<QPushButton>("convert");
    // After the refusal the button must be usable again and carry its starting label, so that the
    // author can choose another folder and retry.
    EXPECT_TRUE(convert->isEnabled());
    EXPECT_EQ(convert->text(), Q("処理開始"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AuthorFilesFormCases, ::testing::ValuesIn(kFormCases),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace talvera::testing
