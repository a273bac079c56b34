// The argument vector that a program is started with on POSIX systems (posix_spawn, execv):
// the program, then each argument, then a null pointer.
#pragma once

#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera {

class ArgumentVector {
  public:
    ArgumentVector(const fs::path& program, const std::vector<std::string>& arguments);
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    const char* Program() const { return texts_.front().c_str(); }
    // Points into this object's own copies of the texts, valid while it lives.
    char* const* Data() const { return pointers_.data(); }

  private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

}  // namespace talvera
