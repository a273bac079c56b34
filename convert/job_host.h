// What a conversion needs of its front end (the form, the command line, a test).
#pragma once

#include <string>

#include "settings/conversion_settings.h"
#include "settings/script_inventory.h"

namespace talvera {

// The form's tab that shows the error log, where a run that logged anything ends. The form
// lays out its tabs in form/tab_pages.cpp and holds that table to this index.
inline constexpr int kErrorLogTab = 7;

class JobHost {
  public:
    virtual ~JobHost() = default;

    virtual ConversionSettings& Settings() = 0;
    virtual ScriptInventory& Inventory() = 0;

    // Replaces the status line; an empty text clears it.
    virtual void SetStatus(const std::string& text) = 0;
    virtual std::string ReadErrorLog() = 0;
    virtual void WriteErrorLog(const std::string& text) = 0;
    // Appends to the error log. The default reads, appends and writes the whole text; a host
    // with a cheaper way may override it.
    virtual void AppendErrorLog(const std::string& text) { WriteErrorLog(ReadErrorLog() + text); }
    // Question box with Yes and No, captioned with the application name; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // Message box with OK only, captioned with the application name.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void SetConvertCommand(bool enabled, const std::string& caption) = 0;
    // Selects a tab of the form (kErrorLogTab is the error log).
    virtual void ShowTab(int index) = 0;
    // The pause after a stage, so that a person can read the status line. The form waits;
    // the command line and tests need not.
    virtual void Pause(int milliseconds) = 0;
    // Told before a quiet stop which file could not be opened (the form says nothing).
    virtual void ReportUnopenedFile(const std::string& /*path*/) {}
    // Told of every image or sound, named as the error log names it, that was not copied
    // into the project because it does not exist (the form says nothing).
    virtual void ReportMissingFile(const std::string& /*shownPath*/) {}

    // The end of a run that stops with a message.
    void EndRun(const std::string& message);
};

// Real waits that tests can replace.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual void Sleep(int milliseconds) = 0;
};

class SystemClock final : public Clock {
  public:
    void Sleep(int milliseconds) override;
};

}  // namespace talvera
