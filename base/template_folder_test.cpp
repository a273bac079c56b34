// Where a conversion takes its template from: the user's own template folder when it holds
// a template, else the folder "template" beside the program.
#include "base/template_folder.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ScopedEnvironment;
using testing::Sj;
using testing::TempFolder;
using testing::WriteFile;

TEST(TemplateFolderTest, TheOwnVariableNamesTheFolder) {
    TempFolder temp;
    const ScopedEnvironment own("TALVERA_USER_TEMPLATE", temp.Path() / u8"私のテンプレート");
    EXPECT_EQ(FsPathToUtf8(UserTemplateFolder()), FsPathToUtf8(temp.Path() / u8"私のテンプレート"));
}

TEST(TemplateFolderTest, TheUserFolderIsPreferredOnlyWhenItHoldsATemplate) {
    TempFolder temp;
    const fs::path own = temp.Path() / u8"私のテンプレート";
    const ScopedEnvironment variable("TALVERA_USER_TEMPLATE", own);
    const std::string program = temp.Text() + Sj("プログラム") + Separator();
    EXPECT_EQ(TemplateFolderFor(program), program + "template" + Separator());

    WriteFile(own / "startup.tjs", "// mine\r\n");
    EXPECT_EQ(TemplateFolderFor(program), FromFsPath(own) + Separator());
}

#ifdef _WIN32
// Windows keeps a user's data under %APPDATA%, whose path holds the user's name, often in
// Japanese: it is read as a wide text, since the ANSI code page may not hold the name.
TEST(TemplateFolderTest, OnWindowsTheUserFolderLiesUnderAppData) {
    TempFolder temp;
    const fs::path appData = temp.Path() / u8"ユーザー" / "AppData" / "Roaming";
    const ScopedEnvironment noOwn("TALVERA_USER_TEMPLATE", {});
    const ScopedEnvironment roaming("APPDATA", appData);
    EXPECT_EQ(FsPathToUtf8(UserTemplateFolder()), FsPathToUtf8(appData / "Talvera" / "template"));

    WriteFile(appData / "Talvera" / "template" / "startup.tjs", "// mine\r\n");
    EXPECT_EQ(TemplateFolderFor(temp.Text()), FromFsPath(appData) + Sj("\\Talvera\\template\\"));
}
#else
// Linux keeps a user's data under $XDG_DATA_HOME, by default ~/.local/share.
TEST(TemplateFolderTest, OnLinuxTheUserFolderLiesUnderTheDataHome) {
    TempFolder temp;
    const ScopedEnvironment noOwn("TALVERA_USER_TEMPLATE", {});
    const ScopedEnvironment home("HOME", temp.Path() / "home");
    {
        const ScopedEnvironment data("XDG_DATA_HOME", temp.Path() / "data");
        EXPECT_EQ(FsPathToUtf8(UserTemplateFolder()),
                  FsPathToUtf8(temp.Path() / "data" / "talvera" / "template"));
    }
    const ScopedEnvironment noData("XDG_DATA_HOME", {});
    EXPECT_EQ(FsPathToUtf8(UserTemplateFolder()),
              FsPathToUtf8(temp.Path() / "home" / ".local" / "share" / "talvera" / "template"));
}
#endif

}  // namespace
}  // namespace talvera
