// A compiled gettext catalog (.mo) read whole into memory, for the builds whose C library
// has no gettext (the Windows build): the same catalog that glibc's gettext reads on Linux.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/file_system.h"

namespace talvera::cli {

class MessageCatalog {
  public:
    // False, and the catalog left empty, when the file cannot be read or is no catalog.
    bool Load(const fs::path& file);

    // The translation of the English text, or nullptr when the catalog has none. A text with
    // a plural is looked up by its two English forms; the first translated form is given
    // (the catalog's language, Japanese, has one form for every count).
    const char* Find(std::string_view english) const;
    const char* Find(std::string_view singular, std::string_view plural) const;

  private:
    std::unordered_map<std::string, std::string> translations_;
};

}  // namespace talvera::cli
