// Completing the project template with the KAG system scripts of the engine the user has.
//
// The template that ships with Talvera holds only our own files (startup.tjs, Config.tjs,
// macros, pictures); the engine's system scripts (system/Initialize.tjs, MainWindow.tjs and
// the rest) come from the Kirikiri/KAG3 distribution that the user downloaded.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace talvera {

enum class ImportTarget {
    Automatic,        // the program's template when it is writable, else the user's own
    ProgramTemplate,  // the template beside the program
    UserTemplate,     // the user's own template folder, made from the program's template
};

struct KagImportReport {
    bool ok = false;
    std::string error;                // code page 932; empty when ok
    fs::path destination;             // the template folder that received the scripts
    bool intoUserTemplate = false;    // true when destination is the user's own folder
    std::string kagVersion;           // kagVersion of the imported Initialize.tjs
    std::vector<std::string> copied;  // names of the files copied into destination/system
};

// Copies the engine's system files into a Talvera template and makes its Config.tjs
// declare the imported KAG version (";global.config_version"), so that the engine does not
// offer to merge configurations at every start.
//
// kagFolder: the template folder of a KAG3 distribution (holding system/Initialize.tjs),
// or its system folder itself. Copied from its system folder: every .tjs file except
// Config.tjs (replacing an older import), and every other file that the template lacks,
// except Config.~new and the click-wait glyphs (LineBreak*, PageBreak*: the template has
// its own). Talvera's Config.tjs, macros and pictures are kept.
//
// With ImportTarget::UserTemplate (or Automatic and a program template that cannot be
// written), the user's template folder first receives a full copy of the program's
// template; TemplateFolderFor then prefers it.
KagImportReport ImportKagSystem(const fs::path& kagFolder, const fs::path& programTemplateFolder,
                                const fs::path& userTemplateFolder,
                                ImportTarget target = ImportTarget::Automatic);

// The system scripts of KAG3 that a game needs (Initialize.tjs first; Config.tjs is the
// template's own).
std::span<const std::string_view> KagSystemScripts();

// True when the template holds the KAG system scripts a game needs to start.
bool TemplateHasKagSystem(const fs::path& templateFolder);

// kagVersion as a KAG system's Initialize.tjs sets it (code page 932, UTF-8 with or without
// a byte-order mark, or UTF-16LE with one); empty when the file does not set it.
std::string ReadKagVersion(const fs::path& initializeScript);

}  // namespace talvera
