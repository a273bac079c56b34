// Reading the user's script or settings file as code-page-932 text, whatever it was saved
// as, with the messages that tell the user what was wrong with it or what was done to it.
// The scan, the settings load and the conversion's input check all read through here, so
// the form and the command line treat a file alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "base/text_encoding.h"

namespace talvera {

// A script must be a text; a settings file is read whatever it holds (lines that are no key
// lines are skipped).
enum class InputRole { Script, Settings };

enum class InputStatus {
    Read,
    Missing,        // nothing at the path
    NotAFile,       // a folder
    Unreadable,     // no permission, or the read failed
    Binary,         // a script with binary content
    Unconvertible,  // UTF-8 with a character that code page 932 cannot hold
};

struct InputText {
    InputStatus status = InputStatus::Missing;
    TextKind kind = TextKind::Cp932;
    std::string text;                    // code page 932 when read
    std::optional<Utf8Problem> problem;  // with Unconvertible
    bool Read() const { return status == InputStatus::Read; }
};

// buffer: storage to read into, such as the text of an earlier reading of the same file,
// so that reading a large script again takes no new memory.
InputText ReadInputText(const fs::path& path, TextEncoding encoding, InputRole role,
                        std::string buffer = {});

// Why the file cannot be used (a status other than Read), naming it as shownPath. Code page
// 932, one line, for a message box or the terminal.
std::string RefusalMessage(const InputText& input, InputRole role, std::string_view shownPath);

// What the user should know about a file that was read: that it was converted from UTF-8,
// and for a script that it is empty or lacks its first line. Code page 932, a line each.
std::vector<std::string> ReadingNotes(const InputText& input, InputRole role,
                                      std::string_view shownPath);

// A path as code page 932 for a message; characters that code page 932 cannot hold become
// "?", so that a message can always name the file.
std::string ShownPath(const fs::path& path);

}  // namespace talvera
