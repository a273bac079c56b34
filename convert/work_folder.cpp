/*
 * Creates a randomly named folder below the system's temporary folder, trying up to 100 names
 * until one is new or an error occurs, and deletes it in the destructor.
 */
#include "convert/work_folder.h"

#include <random>
#include <string>

namespace talvera {

WorkFolder::WorkFolder() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100 && !error; ++attempt) {
        const fs::path candidate = temporary / ("talvera-" + std::to_string(random()));
        // create_directory is false when the folder already existed: another run's folder.
        if (fs::create_directory(candidate, error) && !error) {
            fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
            path_ = candidate;
            created_ = true;
            return;
        }
    }
    path_ = temporary / "talvera-no-work-folder" / "unavailable";
}

WorkFolder::~WorkFolder() {
    // Without created_ the path is only a placeholder, and nothing there belongs to this object.
    if (created_)
        DeletePath(path_);
}

}  // namespace talvera
