// Copying collected files into one folder of the project under their flattened names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "convert/conversion_run.h"

namespace talvera {

class AssetCopier {
  public:
    AssetCopier(ConversionRun& run, std::string_view folder);

    // Copies source to the folder under destinationName, overwriting; a failed copy is
    // silent. Different files can flatten to the same name ("a\b.png" and "a_b.png"): the
    // later one wins, and the error log says so.
    void Copy(const fs::path& source, const std::string& shownName,
              const std::string& destinationName);

  private:
    // The copy itself: byte for byte, but a bitmap that the engine cannot load is written
    // in the plain form that it can (the error log says so). False when nothing arrived.
    bool CopyForTheEngine(const fs::path& source, const fs::path& destination,
                          const std::string& shownName);

    ConversionRun& run_;
    fs::path folder_;
    std::map<std::string, std::string> shownNameByDestination_;
};

}  // namespace talvera
