// Lays out a resource tree for the program: text files are converted from UTF-8 (as kept in
// the repository) to code page 932 with CR LF line ends; other files are copied as they are.
//
//   talvera-encode-cp932 --tree SOURCE DESTINATION
//   talvera-encode-cp932 --file SOURCE DESTINATION
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "base/cp932.h"
#include "base/file_system.h"

namespace {

using talvera::fs::path;

// The match is exact and case-sensitive: "first.ks" is converted, while "FIRST.KS" would be copied
// byte for byte.
bool IsTextFile(const path& file) {
    static const std::set<std::string> kTextExtensions = {".ks",  ".tjs", ".sys", ".txt",
                                                          ".asd", ".ma",  ".csv"};
    return kTextExtensions.count(file.extension().string()) > 0;
}

// Runs on text already in code page 932, where the second byte of a character is never CR or LF,
// so testing single bytes cannot split one.
std::string WithCrLf(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line feed that already follows a CR gets no second one: "a\r\nb\n" becomes
        // "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

bool WriteBytes(const path& destination, const std::string& bytes) {
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so it is reported here too.
    return static_cast<bool>(out);
}

bool LayOutFile(const path& source, const path& destination) {
    std::string contents;
    if (!talvera::ReadWholeFile(source, contents)) {
        std::cerr << "cannot read " << source << "\n";
        return false;
    }
    // Conversion comes before the destination is touched, so text that cannot be converted leaves
    // an earlier output file as it was.
    if (IsTextFile(source)) {
        try {
            contents = WithCrLf(talvera::cp932::FromUtf8(contents));
        } catch (const talvera::cp932::ConversionError& error) {
            std::cerr << source << ": " << error.what() << "\n";
            return false;
        }
    }
    talvera::fs::create_directories(destination.parent_path());
    if (!WriteBytes(destination, contents)) {
        std::cerr << "cannot write " << destination << "\n";
        return false;
    }
    return true;
}

bool LayOutTree(const path& source, const path& destination) {
    bool ok = true;
    talvera::fs::create_directories(destination);
    for (const auto& entry : talvera::fs::recursive_directory_iterator(source)) {
        // With source "data", the entry "data/scenario/first.ks" gives "scenario/first.ks", which
        // keeps the layout under the destination.
        const path relative = talvera::fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            // Directories are made for their own sake, so one that holds nothing but a .gitkeep
            // still appears, empty, in the output.
            talvera::fs::create_directories(destination / relative);
        } else if (entry.path().filename() != ".gitkeep") {
            // The call stands left of && so that it still runs after an earlier failure; one bad
            // file is reported and the rest are laid out.
            ok = LayOutFile(entry.path(), destination / relative) && ok;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: talvera-encode-cp932 --tree|--file SOURCE DESTINATION\n";
        return 64;
    }
    const std::string mode = argv[1];
    const path source = argv[2];
    const path destination = argv[3];
    if (mode == "--tree")
        return LayOutTree(source, destination) ? 0 : 1;
    if (mode == "--file")
        return LayOutFile(source, destination) ? 0 : 1;
    std::cerr << "unknown mode " << mode << "\n";
    return 64;
}
