// The tags that a converted scenario may use: the KAG system's own, the macros that Talvera's
// template defines, and the macros of the template folder and of the script itself.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace talvera {

class KagTagNames {
  public:
    // KAG's own tags and the macros that the translators write.
    KagTagNames();

    // Adds the macros defined by the scenario files in the template's "scenario" folder
    // (templateFolder ends with the separator); a template that cannot be read adds none.
    void AddTemplateMacros(std::string_view templateFolder);
    // Adds the macros that "[macro name=...]" lines of a KAG scenario define.
    void AddMacrosOf(const std::vector<std::string>& lines);
    void AddMacro(std::string_view name);

    // name: as written; tag names are not case-sensitive.
    bool Has(std::string_view name) const;
    const std::set<std::string>& Names() const { return names_; }

  private:
    std::set<std::string> names_;  // lower case
};

}  // namespace talvera
