// What a conversion needs of its front end (the form, the command line, a test).
#pragma once

#include <string>

#include "settings/conversion_settings.h"
#include "settings/script_inventory.h"

namespace talvera {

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
    // The same for a long text that the caller gives away (the check's findings on a large
    // script): a host may take its storage rather than copy it.
    virtual void AppendErrorLog(std::string&& text) {
        AppendErrorLog(static_cast<const std::string&>(text));
    }
    // Question box with Yes and No, captioned with the application name; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // Message box with OK only, captioned with the application name.
    virtual void ShowMessage(const std::string& text) = 0;
    // A run begins (true) or ends (false); the form shuts its convert command meanwhile.
    virtual void SetRunning(bool /*running*/) {}
    // A run that logged anything ends here: the form shows its error-log tab.
    virtual void ShowErrorLog() {}
    // A stage whose status text a person may want to read has ended: the form waits a
    // moment; the command line and tests go on.
    virtual void StageEnded() {}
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
