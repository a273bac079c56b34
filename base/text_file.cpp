#include "base/text_file.h"

#include <algorithm>
#include <cstring>

#include "base/large_buffer.h"
#include "base/line_ends.h"

namespace talvera {

namespace {

void DropTrailingCr(std::string& line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

}  // namespace

bool LineReader::Open(const fs::path& path) {
    // A folder opens as an empty file on Linux but not on Windows: refuse it everywhere.
    std::error_code error;
    if (fs::is_directory(path, error)) {
        file_.reset();
        return false;
    }
    file_ = OpenFile(path, FileAccess::Read);
    return IsOpen();
}

bool LineReader::Refill() {
    if (buffer_.empty())
        buffer_.resize(1 << 16);
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
    return end_ > 0;
}

bool LineReader::ReadAcrossBlocks(std::string& line) {
    line.clear();
    if (!file_)
        return false;
    bool readAnything = false;
    for (;;) {
        if (begin_ == end_ && !Refill()) {
            if (readAnything)
                DropTrailingCr(line);
            return readAnything;
        }
        readAnything = true;
        const char* start = buffer_.data() + begin_;
        const void* found = std::memchr(start, '\n', end_ - begin_);
        if (found != nullptr) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
            line.append(start, length);
            begin_ += length + 1;
            DropTrailingCr(line);
            return true;
        }
        line.append(start, end_ - begin_);
        begin_ = end_;
    }
}

bool LineReader::Next(std::string_view& line) {
    // Most lines lie whole in the buffer and need no copy.
    if (begin_ < end_) {
        const char* start = buffer_.data() + begin_;
        const void* found = std::memchr(start, '\n', end_ - begin_);
        if (found != nullptr) {
            std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
            begin_ += length + 1;
            if (length > 0 && start[length - 1] == '\r')
                --length;
            line = std::string_view(start, length);
            return true;
        }
    }
    if (!ReadAcrossBlocks(carried_))
        return false;
    line = carried_;
    return true;
}

bool LineReader::Next(std::string& line) {
    std::string_view view;
    if (!Next(view)) {
        line.clear();
        return false;
    }
    line.assign(view);
    return true;
}

bool LineWriter::Open(const fs::path& path) {
    if (file_)
        Close();
    file_ = OpenFile(path, FileAccess::Write);
    pending_.clear();
    failed_ = false;
    return IsOpen();
}

void LineWriter::WriteLine(std::string_view text) {
    if (!file_)
        return;
    for (std::size_t lineFeed = text.find('\n'); lineFeed != std::string_view::npos;
         lineFeed = text.find('\n')) {
        WriteOneLine(text.substr(0, lineFeed));
        text.remove_prefix(lineFeed + 1);
    }
    WriteOneLine(text);
}

// Lines are gathered in a buffer of our own and handed to the file in large blocks: one
// library call per line costs more than the line itself.
void LineWriter::WriteOneLine(std::string_view line) {
    pending_.append(line).append("\r\n");
    if (pending_.size() >= kFlushSize)
        Flush();
}

void LineWriter::Flush() {
    // An empty buffer may have no storage at all, which fwrite must not be given.
    if (pending_.empty())
        return;
    failed_ |= std::fwrite(pending_.data(), 1, pending_.size(), file_.get()) != pending_.size();
    pending_.clear();
}

bool LineWriter::Close() {
    if (!file_)
        return false;
    Flush();
    const bool ok = std::fclose(file_.release()) == 0 && !failed_;
    return ok;
}

bool ReadAllLines(const fs::path& path, std::vector<std::string>& lines) {
    LineReader reader;
    if (!reader.Open(path))
        return false;
    lines.clear();
    std::string_view line;
    while (reader.Next(line))
        lines.emplace_back(line);
    return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> views = LineViews(text);
    return {views.begin(), views.end()};
}

std::vector<std::string_view> LineViews(std::string_view text) {
    // Made at its final size: a vector of a million lines grown step by step would be copied
    // into ever larger blocks.
    std::vector<std::string_view> lines;
    ReserveLarge(lines, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    ForEachLine(text, [&](std::size_t start, std::size_t size) {
        lines.push_back(text.substr(start, size));
    });
    return lines;
}

}  // namespace talvera
