// A private folder for the working files of one run, removed with the object.
#pragma once

#include "base/file_system.h"

namespace talvera {

class WorkFolder {
  public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // The folder; when none could be created, a path below the temporary folder that does not
    // exist, so that opening a working file there fails.
    const fs::path& Path() const { return path_; }
    bool Created() const { return created_; }

  private:
    fs::path path_;
    bool created_ = false;
};

}  // namespace talvera
