/*
 * Gathers diagnostics in the order they are found and sorts them only when they are handed out.
 * Searches that ran apart are first joined into one collection, whose order then settles ties on a
 * line.
 */
#include "check/findings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "base/large_buffer.h"

namespace talvera {

void Findings::Add(Rule rule, std::size_t line, std::string message, std::size_t column) {
    found_.push_back({scriptFile_, line, column, rule, std::move(message)});
}

void Findings::AddTo(const std::string& file, std::size_t line, Rule rule, std::string message) {
    found_.push_back({file, line, 0, rule, std::move(message)});
}

Findings Findings::Joined(std::vector<Findings> parts) {
    std::size_t total = 0;
    for (const Findings& part : parts)
        total += part.found_.size();
    // The first part names the script for the whole result, which is why parts must not be empty.
    Findings joined(parts.front().scriptFile_);
    ReserveLarge(joined.found_, total);
    for (Findings& part : parts) {
        std::move(part.found_.begin(), part.found_.end(), std::back_inserter(joined.found_));
        part.found_ = {};  // let each part go as soon as it is taken over
    }
    return joined;
}

std::vector<Diagnostic> Findings::Sorted() && {
    std::vector<Diagnostic> sorted = std::move(found_);
    const auto otherFile = [this](const Diagnostic& diagnostic) {
        return diagnostic.file != scriptFile_;
    };
    // The sort must be stable: columns are not compared, so findings on one line keep the order in
    // which they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Diagnostic& a, const Diagnostic& b) {
        if (otherFile(a) != otherFile(b))
            return !otherFile(a);
        if (a.file != b.file)
            return a.file < b.file;
        return a.line < b.line;
    });
    return sorted;
}

}  // namespace talvera
