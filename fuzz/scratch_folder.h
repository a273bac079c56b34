// One private folder per process for the targets that need real files. It lies in memory
// (/dev/shm) where the system offers that, so that a fuzzer's millions of runs do not wear
// the disk, and is removed when the process ends.
#pragma once

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "base/file_system.h"

namespace talvera::fuzz {

class ScratchFolder {
  public:
    ScratchFolder() {
        std::error_code error;
        // fuzz/run hands every process one base folder and removes it afterwards, also
        // when a process ends without running its destructors (a crash, -fork children).
        const char* baseFromRun = std::getenv("TALVERA_FUZZ_SCRATCH");
        fs::path base = baseFromRun != nullptr ? fs::path(baseFromRun) : fs::path("/dev/shm");
        if (!fs::is_directory(base, error))
            base = fs::temp_directory_path();
        std::random_device seed;
        std::mt19937_64 random(seed());
        do {
            path_ = base / ("talvera-fuzz-" + std::to_string(random()));
        } while (!fs::create_directory(path_, error));
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

inline const ScratchFolder& Scratch() {
    static const ScratchFolder folder;
    return folder;
}

// Writes the bytes to a file of the scratch folder and returns its path.
inline fs::path ScratchFile(const std::string& name, std::string_view bytes) {
    const fs::path path = Scratch().Path() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace talvera::fuzz
