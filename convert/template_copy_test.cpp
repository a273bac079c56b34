/*
 * Runs the template stage in a throwaway folder that holds a program folder and a project folder,
 * and checks what arrives, what stays behind and which status lines appear. The fixture prepares
 * the folders and the run; each test then writes the template files it wants, or none, before it
 * calls CopyTemplate.
 */
#include "convert/template_copy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::RecordingClock;
using testing::RecordingHost;
using testing::Sj;
using testing::TempFolder;

// Points the user's own template folder somewhere empty, so that the template beside the
// program is the one copied whatever the machine holds.
void IgnoreUserTemplate(const fs::path& nowhere) {
#ifdef _WIN32
    _wputenv_s(L"TALVERA_USER_TEMPLATE", nowhere.c_str());
#else
    setenv("TALVERA_USER_TEMPLATE", nowhere.c_str(), 1);
#endif
}

class TemplateCopyTest : public ::testing::Test {
  protected:
    TemplateCopyTest() : run(host, clock, temp.Text() + "program" + Separator()) {
        IgnoreUserTemplate(temp.Path() / "no-user-template");
        fs::create_directories(temp.Path() / "program");
        fs::create_directories(temp.Path() / "project");
        host.settings.projectFolder = temp.Text() + "project";
    }

    fs::path TemplateFile(const std::string& relative) const {
        return temp.Path() / "program" / "template" / relative;
    }

    // The order matters: members are initialised as they are declared, and run is built from temp,
    // host and clock.
    TempFolder temp;
    RecordingHost host;
    RecordingClock clock;
    ConversionRun run;
};

// Vectors are compared element by element, so these lines fix the order of the copying as well as
// the texts.
const std::vector<std::string> kExpectedStatuses = {
    Sj("フォルダとファイルのコピー中です…。(startup.tjs)"),
    Sj("フォルダとファイルのコピー中です…。(bgimage)"),
    Sj("フォルダとファイルのコピー中です…。(bgm)"),
    Sj("フォルダとファイルのコピー中です…。(fgimage)"),
    Sj("フォルダとファイルのコピー中です…。(image)"),
    Sj("フォルダとファイルのコピー中です…。(others)"),
    Sj("フォルダとファイルのコピー中です…。(rule)"),
    Sj("フォルダとファイルのコピー中です…。(scenario)"),
    Sj("フォルダとファイルのコピー中です…。(sound)"),
    Sj("フォルダとファイルのコピー中です…。(system)"),
    Sj("フォルダとファイルのコピー中です…。(video)"),
};

TEST_F(TemplateCopyTest, CopiesTheElevenItemsWithTheirTrees) {
    // One plain file and four of the folders, one of them with a nested folder; the remaining
    // items are missing from the template and must not stop the stage.
    const std::vector<std::string> files = {"startup.tjs", "system/Config.tjs",
                                            "scenario/macro/nested.ks", "rule/blind.png",
                                            "video/.keep"};
    for (const std::string& file : files)
        testing::WriteFile(TemplateFile(file), file);
    testing::WriteFile(TemplateFile("not-an-item.txt"), "left behind");

    EXPECT_EQ(CopyTemplate(run), StageOutcome::Continue);

    for (const std::string& file : files) {
        EXPECT_EQ(testing::ReadFile(temp.Path() / "project" / file), file);
    }
    EXPECT_FALSE(PathExists(temp.Path() / "project" / "not-an-item.txt"));
    EXPECT_EQ(host.Statuses(), kExpectedStatuses);
    EXPECT_TRUE(host.EventsOf("message:").empty());
}

TEST_F(TemplateCopyTest, AMissingTemplateLeavesTheProjectEmptyAndSaysNothing) {
    EXPECT_EQ(CopyTemplate(run), StageOutcome::Continue);
    EXPECT_TRUE(fs::is_empty(temp.Path() / "project"));
    // The status is set before each copy is tried, so all eleven lines appear although nothing is
    // copied.
    EXPECT_EQ(host.Statuses(), kExpectedStatuses);
    EXPECT_TRUE(host.EventsOf("message:").empty());
}

}  // namespace
}  // namespace talvera
