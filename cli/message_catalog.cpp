/*
 * Reads a .mo file and looks up translations in it. Load reads the file into memory, lets
 * CatalogWords decode its numbers and strings with bounds checks, and copies the pairs into a map
 * that both forms of Find search. The magic number must be read first, since it decides the byte
 * order of all later words. A file with an entry that points outside it is refused as a whole.
 */
#include "cli/message_catalog.h"

#include <cstdint>
#include <optional>

namespace talvera::cli {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;  // as written on a little-endian machine
constexpr std::uint32_t kSwappedMagic = 0xde120495;

// Reverses the four bytes: 0x950412de becomes 0xde120495, which is how the magic number looks in a
// file of the other byte order.
std::uint32_t Swapped(std::uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xff00) | ((value << 8) & 0xff0000) | (value << 24);
}

// The file's 32-bit words, in the byte order its magic number shows.
class CatalogWords {
  public:
    // Only a view is kept, so the bytes must outlive this object and the strings it gives out.
    explicit CatalogWords(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> At(std::size_t offset) const {
        // Comparing the offset first keeps the subtraction from wrapping around. With 10 bytes,
        // offset 6 is the last one accepted.
        if (offset > bytes_.size() || bytes_.size() - offset < 4)
            return std::nullopt;
        std::uint32_t value = 0;
        // Builds the value from the highest byte down, so the result does not depend on the
        // machine's own byte order. The cast keeps bytes from 0x80 up from turning negative.
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes_[offset + i]);
        return swapped_ ? Swapped(value) : value;
    }
    void SetSwapped(bool swapped) { swapped_ = swapped; }

    // The string of a table entry: its length and offset at the entry.
    std::optional<std::string_view> StringAt(std::size_t entry) const {
        const std::optional<std::uint32_t> length = At(entry);
        const std::optional<std::uint32_t> offset = At(entry + 4);
        if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length)
            return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

  private:
    std::string_view bytes_;
    bool swapped_ = false;
};

}  // namespace

bool MessageCatalog::Load(const fs::path& file) {
    // Cleared before anything can fail, so a failed Load does not leave the texts of an earlier
    // one.
    translations_.clear();
    std::string bytes;
    if (!ReadWholeFile(file, bytes))
        return false;
    CatalogWords words(bytes);
    const std::optional<std::uint32_t> magic = words.At(0);
    if (!magic || (*magic != kMagic && *magic != kSwappedMagic))
        return false;
    words.SetSwapped(*magic == kSwappedMagic);
    const std::optional<std::uint32_t> count = words.At(8);
    const std::optional<std::uint32_t> originals = words.At(12);
    const std::optional<std::uint32_t> translations = words.At(16);
    if (!count || !originals || !translations)
        return false;
    for (std::uint32_t i = 0; i < *count; ++i) {
        // A table entry takes 8 bytes, a length and an offset. Widening to size_t before
        // multiplying keeps a large index from overflowing 32 bits where size_t is wider.
        const std::optional<std::string_view> original =
            words.StringAt(std::size_t{*originals} + std::size_t{i} * 8);
        const std::optional<std::string_view> translation =
            words.StringAt(std::size_t{*translations} + std::size_t{i} * 8);
        if (!original || !translation) {
            translations_.clear();
            return false;
        }
        // The first form of a plural translation; the header (an empty original) is kept out.
        const std::string_view first = translation->substr(0, translation->find('\0'));
        // An untranslated text is left out too, so Find gives nullptr for it and not an empty
        // string.
        if (!original->empty() && !first.empty())
            translations_.emplace(std::string(*original), std::string(first));
    }
    return true;
}

// The pointer belongs to the map and is valid until the next Load or the end of the catalog.
const char* MessageCatalog::Find(std::string_view english) const {
    const auto found = translations_.find(std::string(english));
    return found == translations_.end() ? nullptr : found->second.c_str();
}

const char* MessageCatalog::Find(std::string_view singular, std::string_view plural) const {
    std::string key(singular);
    // Catalogs store a plural's two forms with a NUL between them. It is added as a character,
    // because the literal "\0" would append nothing.
    key += '\0';
    key += plural;
    return Find(key);
}

}  // namespace talvera::cli
