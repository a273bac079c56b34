// Faults that users meet: folders they may not write to or delete, missing program files,
// unreadable scripts, images that are not images, settings files that are garbage. Each run
// must end the agreed way (a message for the fatal conditions of the preparation, a quiet
// stop for a file that cannot be opened later), and no file that the user did not ask to
// replace may be lost.
//
// Tests run as root in CI, where permissions stop nothing; the runs that depend on
// permissions are made in a child process that has given up root for "nobody".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/conversion_job.h"
#include "settings/settings_file.h"
#include "testsupport/test_support.h"

#ifdef __linux__
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::RecordingClock;
using testing::RecordingHost;
using testing::Sj;
using testing::TempFolder;
using testing::U;
using testing::WriteFile;

constexpr const char* kUserTemplateVariable = "TALVERA_USER_TEMPLATE";

#ifdef __linux__
constexpr uid_t kNobody = 65534;

void WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written <= 0)
            _exit(98);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// The events of the child's host, each as a 32-bit length and its bytes.
void SendEvents(int fd, const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        const auto length = static_cast<std::uint32_t>(event.size());
        WriteAll(fd, &length, sizeof length);
        WriteAll(fd, event.data(), event.size());
    }
}

std::vector<std::string> ReceiveEvents(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    std::vector<std::string> events;
    for (std::size_t pos = 0; pos + sizeof(std::uint32_t) <= bytes.size();) {
        std::uint32_t length = 0;
        bytes.copy(reinterpret_cast<char*>(&length), sizeof length, pos);
        pos += sizeof length;
        events.push_back(bytes.substr(pos, length));
        pos += length;
    }
    return events;
}

// Runs the job as the user "nobody" in a child process when this process is root (where
// permissions stop nothing), else in this process. The host's events come back either way.
JobOutcome RunWithoutPrivileges(RecordingHost& host, const std::function<JobOutcome()>& run) {
    if (geteuid() != 0)
        return run();
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(99);
        const JobOutcome outcome = run();
        SendEvents(channel[1], host.events);
        close(channel[1]);
        _exit(static_cast<int>(outcome));
    }
    close(channel[1]);
    host.events = ReceiveEvents(channel[0]);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 2) {
        throw std::runtime_error("the unprivileged run did not end normally");
    }
    return static_cast<JobOutcome>(WEXITSTATUS(status));
}
#endif

// A program folder with a small template and header and footer files, an input folder with
// a script that uses a background and a character, and an output folder that already holds
// a file of the user's.
class FaultTest : public ::testing::Test {
  protected:
    TempFolder root;
    RecordingHost host;
    RecordingClock clock;
    std::string scriptBytes;

    void SetUp() override {
        // A template of the user's own would stand in for the program's.
        const char* own = std::getenv(kUserTemplateVariable);
        savedUserTemplate_ = own != nullptr ? std::optional<std::string>(own) : std::nullopt;
        testing::SetEnvironment(kUserTemplateVariable, root.Path() / "no-user-template");

        testing::WriteSmallProgramFolder(Program());
        WriteFile(Output() / "keep.txt", "the user's own file\r\n");
        UseScript({"MORVA!NOVEL_SCR", "..Item はじめ", ".CharSet さくら sakura.png BOTTOM RIGHT",
                   "こんにちは@"});
    }

    void TearDown() override {
        testing::SetEnvironment(kUserTemplateVariable,
                                savedUserTemplate_ ? fs::path(*savedUserTemplate_) : fs::path());
    }

    fs::path Program() const { return root.Path() / "program"; }
    fs::path Input() const { return root.Path() / "input"; }
    fs::path Output() const { return root.Path() / "out"; }
    fs::path Project() const { return Output() / "story_kr"; }
    fs::path Script() const { return Input() / "story.txt"; }

    void UseScript(const std::vector<std::string>& utf8Lines) {
        std::vector<std::string> lines;
        for (const std::string& line : utf8Lines)
            lines.push_back(Sj(line));
        scriptBytes = CrLfLines(lines);
        WriteFile(Script(), scriptBytes);
        host.settings.inputPath = FromFsPath(Script());
        host.settings.inputFileName = "story.txt";
        host.settings.outputFolder = FromFsPath(Output());
    }

    JobOutcome RunJob() {
        return ConversionJob(host, FromFsPath(Program()) + Separator(), clock).Run();
    }

    // A run ends with the convert command enabled again and an empty status line.
    void ExpectEndedCleanly() const {
        ASSERT_GE(host.events.size(), 2u);
        EXPECT_EQ(host.events[host.events.size() - 2], "running:0");
        EXPECT_EQ(host.events.back(), "status:");
    }

    void ExpectUserFilesKept() const {
        EXPECT_EQ(ReadFile(Output() / "keep.txt"), "the user's own file\r\n");
        if (fs::is_regular_file(Script())) {
            EXPECT_EQ(ReadFile(Script()), scriptBytes);
        }
    }

    std::vector<std::string> Messages() const { return host.EventsOf("message:"); }

    // The end of a run whose script the input check refused: its message names the script,
    // nothing was asked, deleted or created.
    void ExpectRefusedScript(const std::string& messageEnd) const {
        EXPECT_EQ(Messages(), std::vector<std::string>{Sj("入力ファイル「") + FromFsPath(Script()) +
                                                       messageEnd});
        EXPECT_TRUE(host.EventsOf("ask:").empty());
        EXPECT_TRUE(host.EventsOf("unopened:").empty());
        ExpectEndedCleanly();
        ExpectUserFilesKept();
    }

  private:
    std::optional<std::string> savedUserTemplate_;
};

// Linux only: these faults are made with POSIX permissions, by the user "nobody" and in
// /proc, none of which Windows has.
#ifdef __linux__
struct UnwritableOutput {
    const char* name;
    // Makes the output folder one where nothing can be created; returns it.
    fs::path (*prepare)(const fs::path& output);
    bool needsUnprivilegedRun;
};

TEST_F(FaultTest, AnOutputFolderWhereNothingCanBeCreatedStopsWithTheCreationMessage) {
    const UnwritableOutput cases[] = {
        {"without write permission",
         [](const fs::path& output) {
             fs::permissions(output, fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
             return output;
         },
         true},
        // Nobody, not even root, creates a folder in /proc.
        {"in /proc", [](const fs::path&) { return fs::path("/proc"); }, false},
    };
    for (const UnwritableOutput& fault : cases) {
        SCOPED_TRACE(fault.name);
        host.events.clear();
        const fs::path output = fault.prepare(Output());
        host.settings.outputFolder = FromFsPath(output);
        const auto run = [&] { return RunJob(); };
        const JobOutcome outcome =
            fault.needsUnprivilegedRun ? RunWithoutPrivileges(host, run) : run();
        EXPECT_EQ(outcome, JobOutcome::StoppedWithMessage);
        const std::string project = FromFsPath(output) + Separator() + "story_kr";
        EXPECT_EQ(Messages(), std::vector<std::string>{Sj("フォルダ「") + project +
                                                       Sj("」の作成に失敗しました。")});
        ExpectEndedCleanly();
        EXPECT_FALSE(fs::exists(project));
        ExpectUserFilesKept();
    }
}

TEST_F(FaultTest, AProjectFolderThatCannotBeDeletedIsKeptWholeAfterThreeAttempts) {
    WriteFile(Project() / "scenario" / "first.ks", "the old scenario\r\n");
    WriteFile(Project() / "notes.txt", "notes\r\n");
    // As root, "nobody" may not remove what root's folders hold; otherwise the folders are
    // made read-only.
    if (geteuid() != 0) {
        fs::permissions(Project(), fs::perms::owner_write, fs::perm_options::remove);
        fs::permissions(Project() / "scenario", fs::perms::owner_write, fs::perm_options::remove);
    }
    const JobOutcome outcome = RunWithoutPrivileges(host, [&] { return RunJob(); });

    EXPECT_EQ(outcome, JobOutcome::StoppedWithMessage);
    std::vector<std::string> attempts;
    for (const std::string& status : host.Statuses()) {
        if (status.find("Retry=") != std::string::npos)
            attempts.push_back(status);
    }
    const std::string deleting = Sj("既存のフォルダの削除中です…。(");
    EXPECT_EQ(attempts, (std::vector<std::string>{deleting + "Retry=3)", deleting + "Retry=2)",
                                                  deleting + "Retry=1)"}));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              Sj("「") + FromFsPath(Project()) + Sj("」の削除に失敗しました。") +
                              "\n" + Sj("他のプログラムによって使用されている場合があります。")});
    ExpectEndedCleanly();
    EXPECT_EQ(ReadFile(Project() / "scenario" / "first.ks"), "the old scenario\r\n");
    EXPECT_EQ(ReadFile(Project() / "notes.txt"), "notes\r\n");
    ExpectUserFilesKept();
}

// A script that cannot be read is refused by the input check, before an old project folder
// is deleted: the user's earlier project stays whole.
TEST_F(FaultTest, AScriptWithoutReadPermissionStopsAtTheInputCheckAndDeletesNothing) {
    // The unprivileged run must be able to delete the project folder if it got that far.
    fs::permissions(Output(), fs::perms::all);
    WriteFile(Project() / "scenario" / "first.ks", "the old scenario\r\n");
    fs::permissions(Project(), fs::perms::all);
    fs::permissions(Project() / "scenario", fs::perms::all);
    fs::permissions(Script(), fs::perms::none);
    const JobOutcome outcome = RunWithoutPrivileges(host, [&] { return RunJob(); });
    fs::permissions(Script(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(outcome, JobOutcome::StoppedWithMessage);
    ExpectRefusedScript(Sj("」を読み込めません。"));
    EXPECT_EQ(ReadFile(Project() / "scenario" / "first.ks"), "the old scenario\r\n");
}
#endif

TEST_F(FaultTest, AFolderInPlaceOfTheScriptStopsAtTheInputCheckAndDeletesNothing) {
    WriteFile(Project() / "scenario" / "first.ks", "the old scenario\r\n");
    fs::remove(Script());
    fs::create_directory(Script());
    EXPECT_EQ(RunJob(), JobOutcome::StoppedWithMessage);
    ExpectRefusedScript(Sj("」はフォルダです。"));
    EXPECT_EQ(ReadFile(Project() / "scenario" / "first.ks"), "the old scenario\r\n");
}

TEST_F(FaultTest, AMissingHeaderOrFooterFileStopsQuietlyAndNamesIt) {
    for (const char* missing : {"hed0.sys", "hed1.sys"}) {
        SCOPED_TRACE(missing);
        host.events.clear();
        fs::remove_all(Project());
        WriteFile(Program() / "system" / "hed0.sys", CrLfLines({"*start"}));
        WriteFile(Program() / "system" / "hed1.sys", CrLfLines({"[s]"}));
        fs::remove(Program() / "system" / missing);

        EXPECT_EQ(RunJob(), JobOutcome::StoppedQuietly);
        EXPECT_TRUE(Messages().empty());
        const auto unopened = host.EventsOf("unopened:");
        ASSERT_EQ(unopened.size(), 1u);
        EXPECT_EQ(fs::path(unopened[0]).filename(), missing);
        ExpectEndedCleanly();
        EXPECT_TRUE(fs::exists(Project() / "startup.tjs"));
        ExpectUserFilesKept();
    }
}

TEST_F(FaultTest, AMissingTemplateLeavesAnEmptyProjectAndStopsQuietly) {
    fs::remove_all(Program() / "template");
    UseScript({"MORVA!NOVEL_SCR", "..Item はじめ", "本文@"});

    EXPECT_EQ(RunJob(), JobOutcome::StoppedQuietly);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(host.EventsOf("unopened:").size(), 1u);
    ExpectEndedCleanly();
    ASSERT_TRUE(fs::is_directory(Project()));
    for (const auto& entry : fs::recursive_directory_iterator(Project())) {
        EXPECT_TRUE(entry.is_directory()) << entry.path() << " was written without a template";
    }
    ExpectUserFilesKept();
}

TEST_F(FaultTest, CharacterImagesThatAreNotImagesArePlacedAsIfScreenSized) {
    struct NotAnImage {
        const char* fileName;
        std::string bytes;
    };
    // Distinct stems: the asset stage would take "x.bmp" for "x.png" when both exist.
    const NotAnImage images[] = {
        {"note.png", "this is not a picture\r\n"},
        {"cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)},
        {"junk.bmp", "BM"},
        {"empty.png", ""},
    };
    std::vector<std::string> script = {"..Item はじめ"};
    for (const NotAnImage& image : images) {
        WriteFile(Input() / image.fileName, image.bytes);
        script.push_back(".CharSet 人" + std::to_string(script.size()) + " " + image.fileName +
                         " BOTTOM RIGHT");
    }
    script.push_back("おわり@");
    UseScript(script);

    ASSERT_EQ(RunJob(), JobOutcome::Completed);
    const std::string scenario = ReadFile(Project() / "scenario" / "first.ks");
    for (const NotAnImage& image : images) {
        SCOPED_TRACE(image.fileName);
        const std::string name = std::string("filename=\"") + image.fileName + "\"";
        const std::size_t at = scenario.find(name);
        ASSERT_NE(at, std::string::npos) << U(scenario);
        const std::string line = scenario.substr(at, scenario.find("\r\n", at) - at);
        // An unreadable image counts as 640 x 480: flush with the bottom right corner.
        EXPECT_NE(line.find(" dx = 0 dy = 0 "), std::string::npos) << line;
        EXPECT_EQ(ReadFile(Project() / "fgimage" / image.fileName), image.bytes);
    }
    ExpectUserFilesKept();
}

TEST_F(FaultTest, ASettingsFileThatIsGarbageChangesNothingAndTheRunCompletes) {
    const std::string garbage[] = {
        std::string("\0\x01\x02\xff\xfe;TL\r\n\x81", 12),
        std::string(1 << 20, '\x82'),  // one long line of lead bytes, no line end
        "TL_EDIT_TITLE \"x\"\r\n;tl_edit_title \"y\"\r\n; TL_EDIT_FONT_SIZE 99\r\n",
        ";TL_EDIT_TITLEX \"z\"\n;TL_LIST_COUNT_CHR_ 1 a 2\n\n\n",
    };
    const ConversionSettings defaults;
    for (const std::string& bytes : garbage) {
        host.events.clear();
        fs::remove_all(Project());
        WriteFile(root.Path() / "settings.txt", bytes);
        ConversionSettings& settings = host.settings;
        EXPECT_TRUE(LoadSettings(root.Path() / "settings.txt", settings, host.inventory));
        EXPECT_EQ(settings.title, defaults.title);
        EXPECT_EQ(settings.fontSize, defaults.fontSize);
        EXPECT_EQ(settings.defaultFadeEffect, defaults.defaultFadeEffect);
        EXPECT_EQ(settings.charFadeOption, defaults.charFadeOption);
        EXPECT_EQ(settings.bookmarkCount, defaults.bookmarkCount);
        EXPECT_EQ(settings.bindLayers, defaults.bindLayers);

        EXPECT_EQ(RunJob(), JobOutcome::Completed);
        EXPECT_TRUE(fs::exists(Project() / "scenario" / "first.ks"));
    }
    ExpectUserFilesKept();
}

TEST_F(FaultTest, ASettingsFileThatCannotBeReadChangesNothing) {
    fs::create_directory(root.Path() / "settings-folder.txt");
    ConversionSettings& settings = host.settings;
    settings.title = Sj("題名");
    LoadSettings(root.Path() / "settings-folder.txt", settings, host.inventory);
    EXPECT_FALSE(LoadSettings(root.Path() / "nowhere.txt", settings, host.inventory));
    EXPECT_EQ(settings.title, Sj("題名"));
    EXPECT_EQ(settings.fontSize, ConversionSettings().fontSize);
}

}  // namespace
}  // namespace talvera
