#include "check/findings.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "base/large_buffer.h"

namespace talvera {

void Findings::Add(Rule rule, std::size_t line, std::string message, std::size_t column) {
    Keep({line, column, 0, rule, std::move(message)});
}

void Findings::AddTo(const std::string& file, std::size_t line, Rule rule, std::string message) {
    Keep({line, 0, FileNumber(file), rule, std::move(message)});
}

void Findings::Keep(Found found) {
    if (blocks_.empty() || blocks_.back().size() == kBlockSize)
        blocks_.emplace_back().reserve(kBlockSize);
    blocks_.back().push_back(std::move(found));
}

std::uint32_t Findings::FileNumber(const std::string& file) {
    if (file == scriptFile_)
        return 0;
    const auto known = std::find(otherFiles_.begin(), otherFiles_.end(), file);
    if (known == otherFiles_.end()) {
        otherFiles_.push_back(file);
        return static_cast<std::uint32_t>(otherFiles_.size());
    }
    return static_cast<std::uint32_t>(known - otherFiles_.begin() + 1);
}

const std::string& Findings::FileName(std::uint32_t number) const {
    return number == 0 ? scriptFile_ : otherFiles_[number - 1];
}

Findings Findings::Joined(std::vector<Findings> parts) {
    Findings joined(parts.front().scriptFile_);
    for (Findings& part : parts) {
        std::vector<std::uint32_t> numbers;
        for (std::uint32_t file = 0; file <= part.otherFiles_.size(); ++file)
            numbers.push_back(joined.FileNumber(part.FileName(file)));
        for (std::vector<Found>& block : part.blocks_) {
            for (Found& found : block)
                found.file = numbers[found.file];
            joined.blocks_.push_back(std::move(block));
        }
        part.blocks_ = {};
    }
    return joined;
}

// The place of each file in the order handed out, by its number: the script first, then the
// other files by name.
std::vector<std::uint32_t> Findings::FileRanks() const {
    std::vector<std::uint32_t> byName(otherFiles_.size());
    std::iota(byName.begin(), byName.end(), 1);
    std::sort(byName.begin(), byName.end(),
              [this](std::uint32_t a, std::uint32_t b) { return FileName(a) < FileName(b); });
    std::vector<std::uint32_t> ranks(otherFiles_.size() + 1, 0);
    for (std::size_t rank = 0; rank < byName.size(); ++rank)
        ranks[byName[rank]] = static_cast<std::uint32_t>(rank + 1);
    return ranks;
}

std::vector<Findings::SortKey> Findings::SortKeys() const {
    const std::vector<std::uint32_t> ranks = FileRanks();
    std::vector<SortKey> keys;
    std::size_t count = 0;
    for (const std::vector<Found>& block : blocks_)
        count += block.size();
    keys.reserve(count);
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        for (std::size_t i = 0; i < blocks_[b].size(); ++i) {
            const Found& found = blocks_[b][i];
            keys.push_back(
                {found.line, ranks[found.file], static_cast<std::uint32_t>(b * kBlockSize + i)});
        }
    }
    // Each key is unique by the order found, so an unstable sort keeps that order on a line.
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.fileRank != b.fileRank)
            return a.fileRank < b.fileRank;
        if (a.line != b.line)
            return a.line < b.line;
        return a.found < b.found;
    });
    return keys;
}

std::vector<Diagnostic> Findings::Sorted() && {
    const std::vector<SortKey> keys = SortKeys();
    std::vector<Diagnostic> sorted;
    ReserveLarge(sorted, keys.size());
    for (const SortKey& key : keys) {
        Found& found = blocks_[key.found / kBlockSize][key.found % kBlockSize];
        sorted.push_back(
            {FileName(found.file), found.line, found.column, found.rule, std::move(found.message)});
    }
    blocks_ = {};
    return sorted;
}

}  // namespace talvera
