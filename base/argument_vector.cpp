/*
 * Copies all texts first and takes pointers afterwards, since a growing texts_ could move the
 * strings they point into.
 */
#include "base/argument_vector.h"

namespace talvera {

ArgumentVector::ArgumentVector(const fs::path& program, const std::vector<std::string>& arguments)
    : texts_{program.string()} {
    texts_.insert(texts_.end(), arguments.begin(), arguments.end());
    for (std::string& text : texts_)
        pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
}

}  // namespace talvera
