/*
 * Keeps one set of the tag and macro names that a scenario may use and answers whether a name is
 * among them. The constructor fills in the built-in names, and the Add methods widen the set with
 * macros from template files, scenario lines or single names. Has only sees what was added before
 * it is called, so the sources have to be added first.
 */
#include "check/kag_tags.h"

#include <algorithm>
#include <cctype>

#include "base/file_system.h"
#include "base/text_file.h"
#include "engine/kag_tag_reader.h"

namespace talvera {

namespace {

// The tags of the KAG system (KAG 3.32), and its alias "img".
constexpr std::string_view kKagTags[] = {
    "animstart",
    "animstop",
    "autowc",
    "backlay",
    "bgmopt",
    "button",
    "call",
    "cancelautomode",
    "cancelskip",
    "cancelvideoevent",
    "cancelvideosegloop",
    "cclick",
    "ch",
    "checkbox",
    "clearbgmlabel",
    "clearbgmstop",
    "clearsysvar",
    "clearvar",
    "clearvideolayer",
    "click",
    "clickskip",
    "close",
    "cm",
    "commit",
    "copybookmark",
    "copylay",
    "ct",
    "ctimeout",
    "current",
    "cursor",
    "cwheel",
    "deffont",
    "defstyle",
    "delay",
    "disablestore",
    "edit",
    "else",
    "elsif",
    "emb",
    "endhact",
    "endif",
    "endignore",
    "endindent",
    "endlink",
    "endmacro",
    "endnowait",
    "endscript",
    "er",
    "erasebookmark",
    "erasemacro",
    "eval",
    "fadebgm",
    "fadeinbgm",
    "fadeinse",
    "fadeoutbgm",
    "fadeoutse",
    "fadepausebgm",
    "fadese",
    "font",
    "freeimage",
    "glyph",
    "goback",
    "gotostart",
    "graph",
    "hact",
    "hch",
    "hidemessage",
    "history",
    "hr",
    "if",
    "ignore",
    "image",
    "img",
    "indent",
    "input",
    "iscript",
    "jump",
    "l",
    "laycount",
    "layopt",
    "link",
    "load",
    "loadplugin",
    "locate",
    "locklink",
    "locksnapshot",
    "macro",
    "mapaction",
    "mapdisable",
    "mapimage",
    "mappfont",
    "move",
    "nextskip",
    "nowait",
    "openvideo",
    "p",
    "pausebgm",
    "pausevideo",
    "pimage",
    "playbgm",
    "playse",
    "playvideo",
    "position",
    "preparevideo",
    "ptext",
    "quake",
    "r",
    "rclick",
    "record",
    "resetfont",
    "resetstyle",
    "resetwait",
    "resumebgm",
    "resumevideo",
    "return",
    "rewindvideo",
    "ruby",
    "s",
    "save",
    "seopt",
    "setbgmlabel",
    "setbgmstop",
    "showhistory",
    "startanchor",
    "stopbgm",
    "stopmove",
    "stopquake",
    "stopse",
    "stoptrans",
    "stopvideo",
    "store",
    "style",
    "tempload",
    "tempsave",
    "timeout",
    "title",
    "trace",
    "trans",
    "unlocklink",
    "unlocksnapshot",
    "video",
    "videoevent",
    "videolayer",
    "videosegloop",
    "wa",
    "wait",
    "waitclick",
    "waittrig",
    "wb",
    "wc",
    "wf",
    "wheel",
    "wl",
    "wm",
    "wp",
    "wq",
    "ws",
    "wt",
    "wv",
    "xchgbgm",
};

// The macros that every project template defines for the translators' output.
constexpr std::string_view kTemplateMacros[] = {
    "graphload", "gl_crossfade", "graphfill", "gf_crossfade", "charset",  "ch_crossfade",
    "chardel",   "charclr",      "link2",     "selectidx",    "endlink2", "endselect",
    "cmsave",    "cm2",          "select",    "psave",
};

// Works byte by byte. The lambda takes an unsigned char because tolower is undefined for the
// negative values that a signed char can hold.
std::string Lower(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

// Both tables are written in lower case and go in as they are. A new entry with a capital letter
// would never be found, because Has looks up the lower-case form.
KagTagNames::KagTagNames() {
    for (std::string_view name : kKagTags)
        names_.emplace(name);
    for (std::string_view name : kTemplateMacros)
        names_.emplace(name);
}

// With the error code, a folder that is missing or cannot be opened gives an empty range instead
// of an exception, so the loop does not run. Only files ending in .ks are read, and one that
// cannot be read is skipped while the others still count. Subfolders are not searched.
void KagTagNames::AddTemplateMacros(std::string_view templateFolder) {
    std::error_code error;
    const fs::path scenario = ToFsPath(templateFolder) / "scenario";
    for (const auto& entry : fs::directory_iterator(scenario, error)) {
        if (entry.path().extension() != ".ks")
            continue;
        std::vector<std::string> lines;
        if (ReadAllLines(entry.path(), lines))
            AddMacrosOf(lines);
    }
}

// Only the names of the macros are kept, not their bodies. A macro that several files define is
// stored once, as names_ is a set.
void KagTagNames::AddMacrosOf(const std::vector<std::string>& lines) {
    for (const auto& [name, macro] : ReadKagScenario(lines).macros)
        names_.insert(name);
}

// Lowered here to match the lookup: AddMacro("MyTag") stores mytag, and Has("MYTAG") then finds
// it.
void KagTagNames::AddMacro(std::string_view name) {
    names_.insert(Lower(name));
}

bool KagTagNames::Has(std::string_view name) const {
    return names_.count(Lower(name)) > 0;
}

}  // namespace talvera
