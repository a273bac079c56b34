// Helpers shared by the tests: a host that records what a run does, temporary folders and
// file helpers.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/file_system.h"
#include "convert/job_host.h"
#include "script/held_lines.h"

namespace talvera::testing {

// UTF-8 literal to code page 932 (for expected texts).
std::string Sj(std::string_view utf8);
// Code page 932 to UTF-8, lossy (for readable failure messages).
std::string U(std::string_view cp932Text);

// A host that keeps every call in order as one line each, in code page 932:
// "status:TEXT", "message:TEXT", "ask:TEXT", "running:1" and "running:0", "errorlog",
// "stage-ended", "unopened:PATH", "missing:PATH".
class RecordingHost : public JobHost {
  public:
    ConversionSettings settings;
    ScriptInventory inventory;
    std::string errorLog;
    bool answerYes = true;
    std::vector<std::string> events;

    ConversionSettings& Settings() override { return settings; }
    ScriptInventory& Inventory() override { return inventory; }
    void SetStatus(const std::string& text) override { events.push_back("status:" + text); }
    std::string ReadErrorLog() override { return errorLog; }
    void WriteErrorLog(const std::string& text) override { errorLog = text; }
    bool AskYesNo(const std::string& text) override {
        events.push_back("ask:" + text);
        return answerYes;
    }
    void ShowMessage(const std::string& text) override { events.push_back("message:" + text); }
    void SetRunning(bool running) override {
        events.push_back(running ? "running:1" : "running:0");
    }
    void ShowErrorLog() override { events.push_back("errorlog"); }
    void StageEnded() override { events.push_back("stage-ended"); }
    void ReportUnopenedFile(const std::string& path) override {
        events.push_back("unopened:" + path);
    }
    void ReportMissingFile(const std::string& shownPath) override {
        events.push_back("missing:" + shownPath);
    }

    // The events that start with the prefix, with the prefix removed.
    std::vector<std::string> EventsOf(std::string_view prefix) const;
    // Every status text in order.
    std::vector<std::string> Statuses() const { return EventsOf("status:"); }
};

// A clock that only records how long it was asked to sleep.
class RecordingClock : public Clock {
  public:
    std::vector<int> sleeps;
    void Sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
};

// A fresh folder below the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    // The folder as a code-page-932 text ending with the separator.
    std::string Text() const;

  private:
    fs::path path_;
};

// Whole files as bytes.
// The file's bytes; a file that cannot be read fails the test (and gives "").
std::string ReadFile(const fs::path& path);
// The same for a file that may rightly be missing: "" then, and no failure.
std::string ReadFileIfAny(const fs::path& path);
// Writes the bytes, making the folders above; a file that cannot be written fails the test.
void WriteFile(const fs::path& path, std::string_view bytes);

// Every file, folder and symbolic link under the folder by its path relative to it ("/"
// between folders): a file's bytes, a link's target; links are not followed. Two snapshots
// compare equal when nothing under the folder changed.
std::map<std::string, std::string> FolderSnapshot(const fs::path& folder);

// A UTF-8 text as UTF-16 with its byte-order mark, little- or big-endian.
std::string Utf16WithBom(std::string_view utf8, bool littleEndian);

// Bytes that zlib cannot make smaller: the same for the same size and seed.
std::string IncompressibleBytes(std::size_t size, unsigned seed);

// Lines joined with CR LF after each.
std::string CrLfLines(const std::vector<std::string>& lines);

// Held lines as strings, to compare with the lines expected.
std::vector<std::string> LinesOf(const HeldLines& lines);

// A program folder for a conversion job: a small template (startup.tjs, system/Config.tjs,
// scenario/about.ks and the empty asset folders) and the header and footer files
// ("*start" and "[s]") in its "system" folder.
void WriteSmallProgramFolder(const fs::path& program);

// The text as a text stream of this platform reads it: on Windows CR LF is one line end and
// comes back as LF; elsewhere the bytes are the text.
std::string AsText(std::string_view bytes);

// A relative path written with "/" in the platform's own spelling, as the program prints it
// ("out\story_kr" on Windows).
std::string NativePath(std::string_view slashed);

// Sets (or, with an empty value, removes) an environment variable of this process, wide on
// Windows so that any path fits. Programs started afterwards inherit it.
void SetEnvironment(const char* name, const fs::path& value);

// An environment variable set (or removed) for the life of the object, then put back.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const fs::path& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    bool wasSet_ = false;
    fs::path saved_;
};

// Folder of the source tree.
fs::path SourceFolder();
// Folder of the repository's test fixtures ("testdata").
fs::path TestDataFolder();
// Folder of the built programs with "template" and "system" beside them.
fs::path ProgramFolderOfBuild();

}  // namespace talvera::testing
