/*
 * Opens an XP3 archive and prints its entries in the reader's order, summing their original sizes
 * for the closing note.
 */
#include "cli/pack_list.h"

#include <cinttypes>
#include <cstdio>

#include "archive/archive_name.h"
#include "archive/xp3_reader.h"
#include "base/cp932.h"
#include "cli/command.h"
#include "cli/terminal.h"
#include "cli/translate.h"

namespace talvera::cli {

int ListArchive(const std::string& utf8Archive) {
    Xp3Reader reader;
    std::string error;
    if (!reader.Open(Utf8ToFsPath(utf8Archive), &error)) {
        // The reader's message is in code page 932, the terminal's text in UTF-8.
        PrintNote(stderr, utf8Archive + ": " + cp932::ToUtf8Lossy(error));
        return kExitStoppedWithMessage;
    }
    std::uint64_t total = 0;
    for (const Xp3Entry& entry : reader.Entries()) {
        char size[32];
        std::snprintf(size, sizeof size, "%12" PRIu64 "  ", entry.originalSize);
        WriteBytes(stdout, size + Utf16ToUtf8(entry.name) + "\n");
        total += entry.originalSize;
    }
    // Flushed first, so that the count on stderr comes after the list on a shared terminal.
    std::fflush(stdout);
    PrintNote(stderr, Tr("{0} files, {1} bytes",
                         {std::to_string(reader.Entries().size()), std::to_string(total)}));
    return kExitCompleted;
}

}  // namespace talvera::cli
