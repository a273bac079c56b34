/*
 * Drives the preparation stages against real files in a temporary folder, while the host and clock
 * are recorders that note messages, questions and waits instead of showing or spending them. The
 * fixture sets up a script and an output folder that pass the checks, and a test spoils one thing
 * or adds an old project folder before running the stages. Results are read from the disk, from
 * the recorded events and from the settings, where the output check leaves the project folder's
 * path for the stages after it.
 */
#include "convert/project_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_support.h"

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace talvera {
namespace {

using testing::RecordingClock;
using testing::RecordingHost;
using testing::Sj;
using testing::TempFolder;
using testing::U;

// A run whose input script and output folder lie in a temporary folder.
class PreparationTest : public ::testing::Test {
  protected:
    // The run is built before the settings are filled in, which works because it reads them from
    // the host when a stage runs.
    PreparationTest() : run(host, clock, temp.Text()) {
        // Two dots on purpose: the folder expected below is "story_kr", so the name is cut at the
        // first dot and not just at the extension.
        host.settings.inputFileName = "story.v2.txt";
        host.settings.inputPath = temp.Text() + "story.v2.txt";
        host.settings.outputFolder = temp.Text() + "out";
        testing::WriteFile(temp.Path() / "story.v2.txt", ".GraphLoad bg.png\r\n");
        fs::create_directory(temp.Path() / "out");
    }

    // Meaningful only once CheckOutputFolder has run; until then the setting is empty.
    fs::path ProjectPath() const { return ToFsPath(host.settings.projectFolder); }

    // Stages 2 to 5 in the order of a run.
    StageOutcome Prepare() {
        // The order is fixed: the output check fills in the project folder that the last two
        // stages use. Stopping at the first refusal keeps the later ones from touching the disk.
        for (auto stage :
             {CheckInputScript, CheckOutputFolder, RemoveOldProjectFolder, CreateProjectFolder}) {
            if (stage(run) == StageOutcome::Stopped)
                return StageOutcome::Stopped;
        }
        return StageOutcome::Continue;
    }

    // The order of these members counts, since the run is constructed from the three before it.
    TempFolder temp;
    RecordingHost host;
    RecordingClock clock;
    ConversionRun run;
};

TEST_F(PreparationTest, CreatesTheProjectFolderBesideNothingElse) {
    ASSERT_EQ(Prepare(), StageOutcome::Continue);
    EXPECT_EQ(host.settings.projectFolder, temp.Text() + "out" + Separator() + "story_kr");
    EXPECT_TRUE(fs::is_directory(ProjectPath()));
    // No status about deletion appears, because the removal stage returns at once when nothing
    // exists at the project path.
    EXPECT_EQ(host.Statuses(), (std::vector<std::string>{Sj("入力ファイルのチェック中です…。"),
                                                         Sj("出力フォルダのチェック中です…。"),
                                                         Sj("フォルダ生成中です…。")}));
    EXPECT_TRUE(host.EventsOf("ask:").empty());
    EXPECT_TRUE(host.EventsOf("message:").empty());
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(PreparationTest, AMissingInputScriptStopsBeforeAnythingIsTouched) {
    host.settings.inputPath = temp.Text() + "missing.txt";
    EXPECT_EQ(Prepare(), StageOutcome::Stopped);
    EXPECT_EQ(host.EventsOf("message:"),
              std::vector<std::string>{Sj("入力ファイル「") + temp.Text() + "missing.txt" +
                                       Sj("」が見つかりません。")});
    EXPECT_EQ(host.EventsOf("running:"), std::vector<std::string>{"0"});
    // Still empty, which shows that the output check was never reached.
    EXPECT_TRUE(host.settings.projectFolder.empty());
}

TEST_F(PreparationTest, AMissingOutputFolderStops) {
    host.settings.outputFolder = temp.Text() + "nowhere";
    EXPECT_EQ(Prepare(), StageOutcome::Stopped);
    EXPECT_EQ(host.EventsOf("message:"),
              std::vector<std::string>{Sj("出力フォルダ「") + temp.Text() + "nowhere" +
                                       Sj("」が見つかりません。")});
    // A missing output folder is reported, not created.
    EXPECT_FALSE(PathExists(temp.Path() / "nowhere"));
}

// A file given as the output folder is named as what it is, before anything is asked or
// created (a folder that cannot be created is a fault test of its own).
TEST_F(PreparationTest, AnOutputFolderThatIsAFileStops) {
    testing::WriteFile(temp.Path() / "plain", "x");
    host.settings.outputFolder = temp.Text() + "plain";
    EXPECT_EQ(Prepare(), StageOutcome::Stopped);
    EXPECT_EQ(host.EventsOf("message:"),
              std::vector<std::string>{Sj("出力フォルダ「") + temp.Text() + "plain" +
                                       Sj("」はフォルダではありません。")});
    EXPECT_TRUE(host.EventsOf("ask:").empty());
    EXPECT_EQ(testing::ReadFile(temp.Path() / "plain"), "x");
}

TEST_F(PreparationTest, AnOldProjectFolderIsDeletedAfterYes) {
    testing::WriteFile(temp.Path() / "out" / "story_kr" / "scenario" / "old.ks", "old");
    ASSERT_EQ(Prepare(), StageOutcome::Continue);
    EXPECT_EQ(host.EventsOf("ask:"),
              std::vector<std::string>{Sj("既存のフォルダ「") + host.settings.projectFolder +
                                       Sj("」を削除します。")});
    // The old content is gone, while the folder itself exists again because the last stage made a
    // new one.
    EXPECT_FALSE(PathExists(ProjectPath() / "scenario"));
    EXPECT_TRUE(fs::is_directory(ProjectPath()));
    // The two checks set the statuses at index 0 and 1, so the first deletion attempt is at index
    // 2. The retry number counts down from 3.
    EXPECT_EQ(host.Statuses()[2], Sj("既存のフォルダの削除中です…。(Retry=3)"));
    // One short wait follows the deletion; the long wait is reached only when the folder is still
    // there after it.
    EXPECT_EQ(clock.sleeps, std::vector<int>{100});
}

TEST_F(PreparationTest, AnsweringNoLeavesTheOldFolderUntouched) {
    const fs::path old = temp.Path() / "out" / "story_kr" / "keep.txt";
    testing::WriteFile(old, "keep");
    host.answerYes = false;
    EXPECT_EQ(Prepare(), StageOutcome::Stopped);
    EXPECT_EQ(host.EventsOf("message:"), std::vector<std::string>{Sj("変換処理を中止しました。")});
    EXPECT_EQ(testing::ReadFile(old), "keep");
    // Each deletion attempt waits at least once, so no recorded wait means that none was made.
    EXPECT_TRUE(clock.sleeps.empty());
}

// The guard resolves the link and compares its target, which holds nothing the run reads, so the
// deletion goes ahead. It must then remove the link itself and not walk through it into the
// target.
TEST_F(PreparationTest, AProjectFolderThatIsALinkLosesTheLinkNotItsTarget) {
    const fs::path target = temp.Path() / "elsewhere";
    testing::WriteFile(target / "precious.txt", "precious");
    std::error_code error;
    fs::create_directory_symlink(target, temp.Path() / "out" / "story_kr", error);
    // Windows lets only administrators (or developer mode) make symbolic links.
    if (error)
        GTEST_SKIP() << "no symbolic link can be made here: " << error.message();
    ASSERT_EQ(Prepare(), StageOutcome::Continue);
    // symlink_status looks at the entry itself; a status that follows links would describe the
    // target instead.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(ProjectPath())));
    EXPECT_TRUE(fs::is_directory(ProjectPath()));
    EXPECT_EQ(testing::ReadFile(target / "precious.txt"), "precious");
}

// A clock whose waits give another program the time to put the folder back, as a program
// that still writes into it would.
class ReappearingFolderClock : public RecordingClock {
  public:
    ReappearingFolderClock(fs::path folder, int reappearances)
        : folder_(std::move(folder)), reappearances_(reappearances) {}
    // The 100 ms wait lies between the deletion and the check for what is left, so a file written
    // during it makes that attempt fail. During the 1000 ms wait the check is already over, hence
    // the test on the length.
    void Sleep(int milliseconds) override {
        RecordingClock::Sleep(milliseconds);
        if (milliseconds == 100 && reappearances_ > 0) {
            --reappearances_;
            testing::WriteFile(folder_ / "lock.tmp", "busy");
        }
    }

  private:
    fs::path folder_;
    // How many more short waits put the folder back.
    int reappearances_;
};

// The first attempt deletes, the 100 ms wait brings the folder back, and the check fails and costs
// 1000 ms. The second attempt deletes again, and this time the folder stays away after 100 ms.
TEST_F(PreparationTest, AFolderThatComesBackOnceIsDeletedOnTheSecondAttempt) {
    testing::WriteFile(temp.Path() / "out" / "story_kr" / "old.ks", "old");
    ReappearingFolderClock reappearing(temp.Path() / "out" / "story_kr", 1);
    // A clock is given to a run when it is built, so this test needs a run of its own. It shares
    // the fixture's host, which is why ProjectPath still gives the right folder.
    ConversionRun slowRun(host, reappearing, temp.Text());
    ASSERT_EQ(CheckOutputFolder(slowRun), StageOutcome::Continue);
    ASSERT_EQ(RemoveOldProjectFolder(slowRun), StageOutcome::Continue);
    EXPECT_FALSE(PathExists(ProjectPath()));
    EXPECT_EQ(reappearing.sleeps, (std::vector<int>{100, 1000, 100}));
    EXPECT_EQ(host.Statuses().back(), Sj("既存のフォルダの削除中です…。(Retry=2)"));
}

// Linux only: the immutable attribute belongs to Linux's file systems; Windows has no
// attribute that stops the deletion of a file this way.
#ifdef __linux__
// A file with the immutable attribute, which even the superuser cannot delete.
class ImmutableFile {
  public:
    // The file is written first, since an immutable file can no longer be opened for writing.
    explicit ImmutableFile(const fs::path& path) : path_(path) {
        testing::WriteFile(path, "locked");
        set_ = SetImmutable(true);
    }
    // Without this the temporary folder could not be removed after the test.
    ~ImmutableFile() {
        if (set_)
            SetImmutable(false);
    }
    bool IsSet() const { return set_; }

  private:
    // Changes one bit and writes the other attributes back as they were. Gives false when the file
    // cannot be opened, the file system does not know these attributes, or the process lacks the
    // privilege to change them.
    bool SetImmutable(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    fs::path path_;
    bool set_ = false;
};

TEST_F(PreparationTest, AFolderThatCannotBeDeletedIsTriedThreeTimes) {
    // A local of the test body, so it is destroyed, and the attribute cleared, before the
    // fixture's temporary folder goes.
    const ImmutableFile locked(temp.Path() / "out" / "story_kr" / "locked.dat");
    if (!locked.IsSet())
        GTEST_SKIP() << "the file system cannot make a file immutable here";
    EXPECT_EQ(Prepare(), StageOutcome::Stopped);
    const std::vector<std::string> statuses = host.Statuses();
    // Skips the statuses of the two checks that come before the deletion.
    EXPECT_EQ(std::vector<std::string>(statuses.begin() + 2, statuses.end()),
              (std::vector<std::string>{Sj("既存のフォルダの削除中です…。(Retry=3)"),
                                        Sj("既存のフォルダの削除中です…。(Retry=2)"),
                                        Sj("既存のフォルダの削除中です…。(Retry=1)"),
                                        ""}));  // the end of the run clears the line
    // Three attempts, each with a short wait before the check and a long one after it fails; the
    // last attempt also waits the full 1000 ms before the run gives up.
    EXPECT_EQ(clock.sleeps, (std::vector<int>{100, 1000, 100, 1000, 100, 1000}));
    EXPECT_EQ(host.EventsOf("message:"),
              std::vector<std::string>{Sj("「") + host.settings.projectFolder +
                                       Sj("」の削除に失敗しました。") + "\n" +
                                       Sj("他のプログラムによって使用されている場合があります。")});
}
#endif

}  // namespace
}  // namespace talvera
