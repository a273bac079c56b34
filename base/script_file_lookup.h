// Finding the file that a script names when its name differs in case from the file on disk.
// Scripts are mostly written on Windows, whose file system and the engine's own file lookup
// ignore case: "ROOM.PNG" there is "room.png". On a system that tells case apart the file is
// looked for folder by folder, ignoring the case of ASCII letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvera {

struct ScriptFileMatch {
    enum class Kind {
        Exact,      // the name as written exists
        OtherCase,  // one file or folder differs from the name only in case: name
        Ambiguous,  // several do: candidates
        Missing,
    };
    Kind kind = Kind::Missing;
    // Code page 932, with the platform's separators between folders.
    std::string name;
    std::vector<std::string> candidates;
};

// Looks the name ("\" or "/" between folders) up in the folder (code page 932, ending with the
// separator), first as written, then ignoring the case of ASCII letters in every part of it.
// Names that code page 932 cannot hold are passed over.
ScriptFileMatch LookUpScriptFile(std::string_view folder, std::string_view name);

}  // namespace talvera
