#include "check/findings.h"

#include <algorithm>
#include <utility>

namespace talvera {

void Findings::Add(Rule rule, std::size_t line, std::string message, std::size_t column) {
    found_.push_back({scriptFile_, line, column, rule, std::move(message)});
}

void Findings::AddTo(const std::string& file, std::size_t line, Rule rule, std::string message) {
    found_.push_back({file, line, 0, rule, std::move(message)});
}

void Findings::Append(Findings&& other) {
    if (!found_.empty())
        earlier_.push_back(std::move(found_));
    for (std::deque<Diagnostic>& part : other.earlier_)
        earlier_.push_back(std::move(part));
    if (!other.found_.empty())
        earlier_.push_back(std::move(other.found_));
    found_.clear();
    other.found_.clear();
    other.earlier_.clear();
}

std::vector<Diagnostic> Findings::Sorted() && {
    std::size_t total = found_.size();
    for (const std::deque<Diagnostic>& part : earlier_)
        total += part.size();
    std::vector<Diagnostic> sorted;
    sorted.reserve(total);
    const auto drain = [&sorted](std::deque<Diagnostic>& part) {
        for (; !part.empty(); part.pop_front())
            sorted.push_back(std::move(part.front()));
    };
    for (std::deque<Diagnostic>& part : earlier_)
        drain(part);
    drain(found_);
    const auto otherFile = [this](const Diagnostic& diagnostic) {
        return diagnostic.file != scriptFile_;
    };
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
