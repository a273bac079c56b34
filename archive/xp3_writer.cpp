#include "archive/xp3_writer.h"

#include <zlib.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "archive/archive_name.h"
#include "archive/block_compression.h"
#include "archive/little_endian.h"
#include "base/cp932.h"
#include "base/failure.h"
#include "base/usable_cores.h"

namespace talvera {

namespace {

// More blocks in flight than threads keeps every core busy when blocks compress at
// different speeds; the cap keeps the memory bounded on machines with many cores.
constexpr std::size_t kBlocksPerThread = 3;
// With three blocks per thread the cap is reached at eight threads.
constexpr std::size_t kMaxBlocksInFlight = 24;
constexpr int kIndexCompressionLevel = 9;

struct Segment {
    bool compressed;
    std::uint64_t offset;
    std::uint64_t originalSize;
    std::uint64_t archivedSize;
};

// Starts empty in AddFile; Flush adds to the sizes, the checksum and the segments block by block.
// The initial 1 is also what adler32_combine needs for an empty beginning.
struct FileRecord {
    std::u16string name;
    std::uint64_t originalSize = 0;
    std::uint64_t archivedSize = 0;
    std::uint32_t adler32 = 1;  // Adler-32 of nothing
    std::vector<Segment> segments;
};

// A name for a message: code page 932 where it can be, else its UTF-8.
std::string ShownName(std::u16string_view name) {
    const std::string utf8 = Utf16ToUtf8(name);
    try {
        return cp932::FromUtf8(utf8);
    } catch (const cp932::ConversionError&) {
        return utf8;
    }
}

// Folds only A to Z and leaves other letters, such as full-width ones, as they are. For example,
// 'R' is 17 past 'A' and becomes 'a' + 17, 'r'.
std::u16string FoldedAsciiCase(std::u16string name) {
    for (char16_t& c : name) {
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return name;
}

// The map goes from the folded name to the name as given, so that the message can show both
// spellings. The length limit comes from FileChunkOf, which stores the name's length in 16 bits.
bool CheckNames(std::span<const Xp3Source> sources, std::string* error) {
    std::unordered_map<std::u16string, std::u16string> seen;
    for (const Xp3Source& source : sources) {
        if (source.name.empty() || source.name.size() > 0xFFFF)
            return Fail(error,
                        "a file name that an archive cannot hold: " + ShownName(source.name));
        const auto [at, added] = seen.emplace(FoldedAsciiCase(source.name), source.name);
        if (!added) {
            return Fail(error, "two files whose names differ only in case: " +
                                   ShownName(at->second) + ", " + ShownName(source.name));
        }
    }
    return true;
}

// The size counts the body alone, not the chunk's name or the eight bytes of the size itself. The
// Adler chunk, for instance, has a size of 4.
std::string ChunkOf(std::string_view name, const std::string& body) {
    std::string chunk(name);
    AppendLittleEndian<std::uint64_t>(chunk, body.size());
    return chunk + body;
}

std::string FileChunkOf(const FileRecord& file) {
    std::string info;
    AppendLittleEndian<std::uint32_t>(info, 0);
    AppendLittleEndian<std::uint64_t>(info, file.originalSize);
    AppendLittleEndian<std::uint64_t>(info, file.archivedSize);
    // The length is in UTF-16 units, not bytes, matching the loop that writes one 16-bit value per
    // unit.
    AppendLittleEndian<std::uint16_t>(info, file.name.size());
    for (const char16_t c : file.name)
        AppendLittleEndian<std::uint16_t>(info, c);
    std::string segments;
    // Each segment takes 4 + 8 + 8 + 8 = 28 bytes, so a file of three blocks has a segment chunk
    // body of 84 bytes.
    for (const Segment& segment : file.segments) {
        AppendLittleEndian<std::uint32_t>(
            segments, segment.compressed ? xp3::kSegmentZlib : xp3::kSegmentRaw);
        AppendLittleEndian<std::uint64_t>(segments, segment.offset);
        AppendLittleEndian<std::uint64_t>(segments, segment.originalSize);
        AppendLittleEndian<std::uint64_t>(segments, segment.archivedSize);
    }
    std::string adler;
    AppendLittleEndian<std::uint32_t>(adler, file.adler32);
    return ChunkOf(xp3::kFileChunk, ChunkOf(xp3::kInfoChunk, info) +
                                        ChunkOf(xp3::kSegmentChunk, segments) +
                                        ChunkOf(xp3::kAdlerChunk, adler));
}

// The index, compressed: flags, compressed size, original size, the zlib stream.
bool IndexBytes(const std::vector<FileRecord>& files, std::string& out, std::string* error) {
    std::string index;
    for (const FileRecord& file : files)
        index += FileChunkOf(file);
    // compressBound gives the worst case, so the buffer cannot be too small. packedSize goes in as
    // the room available and comes out as the length used, to which the buffer is then cut.
    std::string packed(compressBound(static_cast<uLong>(index.size())), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(index.data()), static_cast<uLong>(index.size()),
                  kIndexCompressionLevel) != Z_OK)
        return Fail(error, "the archive's index cannot be compressed");
    packed.resize(packedSize);
    out.clear();
    out.push_back(static_cast<char>(xp3::kIndexZlib));
    AppendLittleEndian<std::uint64_t>(out, packed.size());
    AppendLittleEndian<std::uint64_t>(out, index.size());
    out += packed;
    return true;
}

class ArchiveWriter {
  public:
    ArchiveWriter(std::FILE* out, const Xp3WriteOptions& options, const Xp3Progress& progress,
                  std::uint64_t total)
        : out_(out), options_(options), progress_(progress), total_(total) {
        threads_ = options.threads != 0 ? options.threads : static_cast<unsigned>(UsableCores());
        batchLimit_ = std::clamp<std::size_t>(threads_ * kBlocksPerThread, 1, kMaxBlocksInFlight);
    }

    bool Start(std::string* error) {
        std::string header(xp3::kMagic);
        AppendLittleEndian<std::uint64_t>(header, 0);  // the index offset, set at the end
        return Write(header, error);
    }

    bool AddFile(const Xp3Source& source, std::string* error) {
        const FileHandle in = OpenFile(source.path, FileAccess::Read);
        if (!in)
            return Fail(error, "cannot open the file " + ShownName(source.name));
        // The record has to exist before the first block is queued, because Flush looks it up.
        // Blocks refer to it by index, since files_ may move its elements as it grows.
        files_.push_back({source.name, 0, 0, 1, {}});
        const std::size_t fileIndex = files_.size() - 1;
        bool any = false;
        for (;;) {
            // A new buffer for every block, as Queue takes the old one over.
            std::string bytes(options_.blockSize, '\0');
            const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), in.get());
            if (std::ferror(in.get()))
                return Fail(error, "cannot read the file " + ShownName(source.name));
            // Reached when the size is an exact multiple of the block size: a file of two blocks
            // reads full, full, then 0, and must not get an empty third segment.
            if (read == 0 && any)
                break;
            bytes.resize(read);
            any = true;
            // An empty file still gets its one (empty) segment.
            if (!Queue(fileIndex, std::move(bytes), error))
                return false;
            if (read < options_.blockSize)
                break;
        }
        return true;
    }

    bool Finish(std::string* error) {
        if (!Flush(error))
            return false;
        // Taken only after Flush, since the last blocks still move offset_; from here on the index
        // begins.
        const std::uint64_t indexOffset = offset_;
        std::string index;
        if (!IndexBytes(files_, index, error) || !Write(index, error))
            return false;
        std::string offset;
        AppendLittleEndian<std::uint64_t>(offset, indexOffset);
        // Overwrites the eight zero bytes that Start put after the magic. It bypasses Write
        // because offset_ must not count these bytes twice.
        if (std::fseek(out_, static_cast<long>(xp3::kMagic.size()), SEEK_SET) != 0 ||
            std::fwrite(offset.data(), 1, offset.size(), out_) != offset.size())
            return Fail(error, "cannot write the archive");
        return true;
    }

  private:
    std::FILE* out_;
    const Xp3WriteOptions& options_;
    const Xp3Progress& progress_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    unsigned threads_;
    std::size_t batchLimit_;
    // Where the next byte goes in the archive. It stays right because everything except the final
    // patch in Finish passes through Write.
    std::uint64_t offset_ = 0;
    std::vector<FileRecord> files_;
    std::vector<ArchiveBlock> batch_;
    // Runs parallel to batch_: entry i is the index in files_ of the file that block i belongs to.
    std::vector<std::size_t> batchOwners_;

    // An empty block passes too, as fwrite then returns 0, which equals its size.
    bool Write(std::string_view bytes, std::string* error) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size())
            return Fail(error, "cannot write the archive (is the disk full?)");
        offset_ += bytes.size();
        return true;
    }

    bool Queue(std::size_t fileIndex, std::string bytes, std::string* error) {
        batch_.push_back({std::move(bytes), 0, false, 1});
        batchOwners_.push_back(fileIndex);
        // Flushes only when the batch is full; what is left over waits for Finish. A batch may
        // hold blocks of several files.
        return batch_.size() < batchLimit_ || Flush(error);
    }

    // Compresses the blocks in flight and writes them in order.
    bool Flush(std::string* error) {
        PackBlocks(batch_, options_.store, threads_);
        for (std::size_t i = 0; i < batch_.size(); ++i) {
            const ArchiveBlock& block = batch_[i];
            FileRecord& file = files_[batchOwners_[i]];
            // Recorded before the block is written, as Write moves offset_ past the segment's
            // start.
            file.segments.push_back(
                {block.compressed, offset_, block.originalSize, block.bytes.size()});
            file.originalSize += block.originalSize;
            file.archivedSize += block.bytes.size();
            // Joins the checksum of the file so far with that of the next block, giving the same
            // value as one run over the whole file. The blocks must come in file order, and the
            // length is that of the second part before compression.
            file.adler32 = static_cast<std::uint32_t>(adler32_combine(
                file.adler32, block.adler32, static_cast<z_off_t>(block.originalSize)));
            done_ += block.originalSize;
            if (!Write(block.bytes, error))
                return false;
        }
        batch_.clear();
        batchOwners_.clear();
        // The total was measured before any file was read, so a file that has grown since could
        // push done past it; the maximum prevents that.
        if (progress_)
            progress_(done_, std::max(done_, total_));
        return true;
    }
};

// Serves progress only. A file whose size cannot be read counts as nothing here, and AddFile
// reports the trouble when it opens the file.
std::uint64_t TotalSize(std::span<const Xp3Source> sources) {
    std::uint64_t total = 0;
    for (const Xp3Source& source : sources) {
        std::error_code ignored;
        const std::uintmax_t size = fs::file_size(source.path, ignored);
        if (!ignored)
            total += size;
    }
    return total;
}

}  // namespace

// Names are checked before the archive is opened, so a refusal leaves whatever stands at that path
// untouched.
bool WriteXp3Archive(const fs::path& archive, std::span<const Xp3Source> sources,
                     const Xp3WriteOptions& options, const Xp3Progress& progress,
                     std::string* error) {
    if (!CheckNames(sources, error))
        return false;
    FileHandle out = OpenFile(archive, FileAccess::Write);
    if (!out)
        return Fail(error, "cannot create the archive");
    ArchiveWriter writer(out.get(), options, progress, TotalSize(sources));
    bool written = writer.Start(error);
    for (std::size_t i = 0; written && i < sources.size(); ++i)
        written = writer.AddFile(sources[i], error);
    written = written && writer.Finish(error);
    // Buffered bytes may reach the disk only at closing, so the result counts as part of writing.
    // release() hands the file over, so that the handle does not close it a second time.
    const bool closed = std::fclose(out.release()) == 0;
    // Reports a failed close only if all went well before, which keeps the first error's message.
    if (written && !closed)
        written = Fail(error, "cannot write the archive (is the disk full?)");
    // Comes after the close because Windows normally refuses to delete a file that is still open.
    if (!written)
        DeletePath(archive);
    return written;
}

}  // namespace talvera
