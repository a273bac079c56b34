// Text files line by line, as the conversion reads and writes them: a line read ends at LF
// (a CR just before it is dropped, the last line needs no line end); every line written
// ends with CR LF. Bytes are kept exactly; nothing is decoded.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace talvera {

class LineReader {
  public:
    LineReader() = default;
    explicit LineReader(const fs::path& path) { Open(path); }

    bool Open(const fs::path& path);
    bool IsOpen() const { return file_ != nullptr; }
    // Reads the next line without its line end; false at the end of the file.
    bool Next(std::string& line);
    // The same, as a view that stays valid until the next call.
    bool Next(std::string_view& line);
    void Close() { file_.reset(); }

  private:
    FileHandle file_;
    std::vector<char> buffer_;
    std::string carried_;  // a line that did not fit in what the buffer held
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool Refill();
    // The next line when it does not lie whole in the block: gathered across refills.
    bool ReadAcrossBlocks(std::string& line);
};

class LineWriter {
  public:
    LineWriter() = default;
    explicit LineWriter(const fs::path& path) { Open(path); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    // Writes what is still buffered and closes the file.
    ~LineWriter() { Close(); }

    // Creates or empties the file.
    bool Open(const fs::path& path);
    bool IsOpen() const { return file_ != nullptr; }
    // Writes the text and CR LF; a line feed inside the text is written as CR LF too.
    void WriteLine(std::string_view text);
    // Closes the file; false when anything could not be written.
    bool Close();

  private:
    // A file system takes a large block in much less time than the same bytes in small ones:
    // the scenario of a large script is tens of megabytes.
    static constexpr std::size_t kFlushSize = 1 << 20;
    FileHandle file_;
    std::string pending_;
    bool failed_ = false;
    // Buffers a line that holds no line feed, and CR LF after it.
    void WriteOneLine(std::string_view line);
    void Flush();
};

// Every line of a file; false when it cannot be opened.
bool ReadAllLines(const fs::path& path, std::vector<std::string>& lines);

// Every line of text in memory, split the same way as LineReader splits a file: a line ends
// at LF and loses one CR before it; the last line needs no LF.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views of the text.
std::vector<std::string_view> LineViews(std::string_view text);

}  // namespace talvera
