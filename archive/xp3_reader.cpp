/*
 * Turns an XP3 archive into a list of entries and streams single files out of it. Open goes from
 * the header to the index's bytes in memory, and from its nested chunks to entries, without
 * reading file data. ReadEntry opens the archive again by the kept path and walks the entry's
 * segments in order, with one running Adler-32 that is compared only at the end. The sink has
 * therefore had the bytes before the checksum is known, and what it got must be dropped when the
 * result is false.
 */
#include "archive/xp3_reader.h"

#include <zlib.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "archive/little_endian.h"
#include "archive/xp3_format.h"
#include "base/failure.h"

namespace talvera {

namespace {

// An index larger than this is damage, not a game: a million files take less.
constexpr std::uint64_t kMaxIndexSize = 256u << 20;
constexpr std::size_t kPieceSize = 256 << 10;

bool SeekTo(std::FILE* file, std::uint64_t offset) {
#ifdef _WIN32
    return _fseeki64(file, static_cast<long long>(offset), SEEK_SET) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

// Makes room for size bytes before it reads, so a size taken from the archive has to be checked
// against the archive's length first.
bool ReadExactly(std::FILE* file, std::uint64_t offset, std::string& bytes, std::size_t size) {
    bytes.resize(size);
    return SeekTo(file, offset) && std::fread(bytes.data(), 1, size, file) == size;
}

// One chunk found by its name in the bytes of its parent.
struct ChunkReader {
    // What Next has not yet passed. The names and bodies it returns are views into the same bytes,
    // so the index string has to outlive them.
    std::string_view rest;

    // The next chunk; nothing at the end. Sets broken when a size runs past the parent.
    std::optional<std::pair<std::string_view, std::string_view>> Next(bool& broken) {
        if (rest.empty())
            return std::nullopt;
        if (rest.size() < xp3::kChunkHeaderSize) {
            broken = true;
            return std::nullopt;
        }
        const std::string_view name = rest.substr(0, 4);
        const auto size = ReadLittleEndian<std::uint64_t>(rest.substr(4));
        rest.remove_prefix(xp3::kChunkHeaderSize);
        if (size > rest.size()) {
            broken = true;
            return std::nullopt;
        }
        const std::string_view body = rest.substr(0, static_cast<std::size_t>(size));
        rest.remove_prefix(static_cast<std::size_t>(size));
        return std::pair{name, body};
    }
};

// The body holds 4 bytes that are passed over, the two sizes at 4 and 12, the name's length at 20
// and the name from 22 on.
bool ParseInfo(std::string_view body, Xp3Entry& entry) {
    constexpr std::size_t kFixed = 4 + 8 + 8 + 2;
    if (body.size() < kFixed)
        return false;
    entry.originalSize = ReadLittleEndian<std::uint64_t>(body.substr(4));
    entry.archivedSize = ReadLittleEndian<std::uint64_t>(body.substr(12));
    const auto length = ReadLittleEndian<std::uint16_t>(body.substr(20));
    // The length counts UTF-16 units, not bytes: a name of 4 units needs 22 + 8 = 30 bytes. Bytes
    // after the name are let through.
    if (length == 0 || body.size() < kFixed + 2u * length)
        return false;
    entry.name.clear();
    for (std::size_t i = 0; i < length; ++i)
        entry.name.push_back(ReadLittleEndian<std::uint16_t>(body.substr(kFixed + 2 * i)));
    return true;
}

// Needs the sizes ParseInfo has put in the entry, as the segments' sums are held against them. An
// empty table passes when both are 0.
bool ParseSegments(std::string_view body, std::uint64_t archiveSize, Xp3Entry& entry) {
    if (body.size() % xp3::kSegmentSize != 0)
        return false;
    std::uint64_t original = 0;
    std::uint64_t archived = 0;
    for (std::size_t at = 0; at < body.size(); at += xp3::kSegmentSize) {
        const std::string_view raw = body.substr(at);
        const auto flags = ReadLittleEndian<std::uint32_t>(raw);
        Xp3Segment segment;
        segment.compressed = (flags & xp3::kSegmentEncodingMask) == xp3::kSegmentZlib;
        segment.offset = ReadLittleEndian<std::uint64_t>(raw.substr(4));
        segment.originalSize = ReadLittleEndian<std::uint64_t>(raw.substr(12));
        segment.archivedSize = ReadLittleEndian<std::uint64_t>(raw.substr(20));
        const std::uint32_t encoding = flags & xp3::kSegmentEncodingMask;
        if (encoding != xp3::kSegmentRaw && encoding != xp3::kSegmentZlib)
            return false;
        // The first test keeps the subtraction from wrapping. In an archive of 1000 bytes, offset
        // 998 leaves 2, so 4 archived bytes are refused; offset + size could wrap round and pass.
        if (segment.offset > archiveSize || segment.archivedSize > archiveSize - segment.offset)
            return false;
        // CopySegment counts only archived bytes and relies on this.
        if (!segment.compressed && segment.originalSize != segment.archivedSize)
            return false;
        // A compressed segment may claim any original size. Without this, UINT64_MAX and 5 would
        // add up to 4 and match an entry of 4 bytes.
        if (segment.originalSize > UINT64_MAX - original)
            return false;
        original += segment.originalSize;
        archived += segment.archivedSize;
        entry.segments.push_back(segment);
    }
    return original == entry.originalSize && archived == entry.archivedSize;
}

// Reads the sub-chunks in the order they come. A segm chunk before info is passed over like an
// unknown name, because its sums need info's sizes. Once one has been read, a further info or segm
// is ignored, while the last adlr counts.
bool ParseFile(std::string_view body, std::uint64_t archiveSize, Xp3Entry& entry) {
    ChunkReader chunks{body};
    bool broken = false;
    bool info = false;
    bool segments = false;
    bool adler = false;
    while (const auto chunk = chunks.Next(broken)) {
        const auto& [name, content] = *chunk;
        if (name == xp3::kInfoChunk && !info) {
            info = ParseInfo(content, entry);
            if (!info)
                return false;
        } else if (name == xp3::kSegmentChunk && info && !segments) {
            segments = ParseSegments(content, archiveSize, entry);
            if (!segments)
                return false;
        } else if (name == xp3::kAdlerChunk && content.size() >= 4) {
            entry.adler32 = ReadLittleEndian<std::uint32_t>(content);
            adler = true;
        }
    }
    // Next ends the loop both at the end and on damage; only broken tells them apart.
    return !broken && info && segments && adler;
}

// The index's bytes from where the header points.
bool ReadIndex(std::FILE* file, std::uint64_t archiveSize, std::string& index, std::string* error) {
    std::string header(xp3::kHeaderSize, '\0');
    // A short read is no error yet, because the count picks the reason: under 11 bytes is no
    // archive, 11 to 18 with the magic is a cut one.
    const std::size_t got = SeekTo(file, 0) ? std::fread(header.data(), 1, header.size(), file) : 0;
    if (got < xp3::kMagic.size() ||
        std::string_view(header).substr(0, xp3::kMagic.size()) != xp3::kMagic)
        return Fail(error, "not an XP3 archive");
    if (got < xp3::kHeaderSize)
        return Fail(error, "the archive is cut short (no index)");
    const auto offset = ReadLittleEndian<std::uint64_t>(std::string_view(header).substr(11));
    constexpr std::uint64_t kFlagsAndSize = 1 + 8;
    std::string head;
    // The offset is known to lie within the archive before it is subtracted. Nine bytes are the
    // least an index starts with: its flags and one size.
    if (offset < xp3::kHeaderSize || offset > archiveSize || archiveSize - offset < kFlagsAndSize ||
        !ReadExactly(file, offset, head, kFlagsAndSize))
        return Fail(error, "the archive is cut short (its index is missing)");
    const auto flags = static_cast<std::uint8_t>(head[0]);
    if ((flags & xp3::kIndexContinues) != 0)
        return Fail(error, "the archive has more than one index, which is not supported");
    const std::uint8_t encoding = flags & xp3::kIndexEncodingMask;
    const auto storedSize = ReadLittleEndian<std::uint64_t>(std::string_view(head).substr(1));
    if (encoding == xp3::kIndexRaw) {
        if (storedSize > archiveSize - offset - kFlagsAndSize || storedSize > kMaxIndexSize ||
            !ReadExactly(file, offset + kFlagsAndSize, index, static_cast<std::size_t>(storedSize)))
            return Fail(error, "the archive is cut short (its index is incomplete)");
        return true;
    }
    if (encoding != xp3::kIndexZlib)
        return Fail(error, "the archive's index is damaged (unknown encoding)");
    std::string sizes;
    // A zlib index has two sizes after its flags, so the first is read again here: packed size at
    // offset + 1, index size at offset + 9, stream at offset + 17.
    const std::uint64_t start = offset + 1;
    if (archiveSize - start < 16 || !ReadExactly(file, start, sizes, 16))
        return Fail(error, "the archive is cut short (its index is incomplete)");
    const auto packedSize = ReadLittleEndian<std::uint64_t>(sizes);
    const auto indexSize = ReadLittleEndian<std::uint64_t>(std::string_view(sizes).substr(8));
    std::string packed;
    if (packedSize > archiveSize - start - 16 ||
        !ReadExactly(file, start + 16, packed, static_cast<std::size_t>(packedSize)))
        return Fail(error, "the archive is cut short (its index is incomplete)");
    // Has to come before the allocation, since the number is only the archive's claim.
    if (indexSize > kMaxIndexSize)
        return Fail(error, "the archive's index is damaged (impossible size)");
    index.assign(static_cast<std::size_t>(indexSize), '\0');
    uLongf unpackedSize = static_cast<uLongf>(index.size());
    // A stream that gives more than indexSize fails for lack of room; one that gives less shows in
    // unpackedSize, which uncompress sets to the bytes written.
    if (uncompress(reinterpret_cast<Bytef*>(index.data()), &unpackedSize,
                   reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        unpackedSize != index.size())
        return Fail(error, "the archive's index is damaged");
    return true;
}

// Inflates one zlib segment into the sink.
bool InflateSegment(std::FILE* file, const Xp3Segment& segment, const Xp3Sink& sink, uLong& adler,
                    std::string* error) {
    // The zeros choose zlib's own allocator and say there is no input yet, so the loop begins by
    // reading.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Fail(error, "out of memory");
    struct End {
        z_stream* stream;
        ~End() { inflateEnd(stream); }
    } end{&stream};
    std::string in;
    std::string out(kPieceSize, '\0');
    std::uint64_t left = segment.archivedSize;
    std::uint64_t produced = 0;
    int result = Z_OK;
    if (!SeekTo(file, segment.offset))
        return Fail(error, "cannot read the archive");
    while (result != Z_STREAM_END) {
        // Refilled only when zlib has used it all, because next_in points into in and resizing
        // would pull the bytes from under it.
        if (stream.avail_in == 0) {
            if (left == 0)
                return Fail(error, "the archive's data is damaged (a segment ends early)");
            in.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left, kPieceSize)));
            if (std::fread(in.data(), 1, in.size(), file) != in.size())
                return Fail(error, "the archive is cut short");
            left -= in.size();
            stream.next_in = reinterpret_cast<Bytef*>(in.data());
            stream.avail_in = static_cast<uInt>(in.size());
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            return Fail(error, "the archive's data is damaged");
        const std::size_t count = out.size() - stream.avail_out;
        produced += count;
        // Checked before the sink is called, so it never gets more than the index states for the
        // segment.
        if (produced > segment.originalSize)
            return Fail(error, "the archive's data is damaged (a segment is too long)");
        adler =
            adler32(adler, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(count));
        if (count > 0 && !sink(std::string_view(out.data(), count)))
            return Fail(error, "stopped");
    }
    if (produced != segment.originalSize)
        return Fail(error, "the archive's data is damaged (a segment is too short)");
    return true;
}

bool CopySegment(std::FILE* file, const Xp3Segment& segment, const Xp3Sink& sink, uLong& adler,
                 std::string* error) {
    if (!SeekTo(file, segment.offset))
        return Fail(error, "cannot read the archive");
    std::string piece;
    // A segment of 1 MiB comes in four pieces, an empty one in none.
    for (std::uint64_t left = segment.archivedSize; left > 0;) {
        piece.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left, kPieceSize)));
        if (std::fread(piece.data(), 1, piece.size(), file) != piece.size())
            return Fail(error, "the archive is cut short");
        left -= piece.size();
        adler = adler32(adler, reinterpret_cast<const Bytef*>(piece.data()),
                        static_cast<uInt>(piece.size()));
        if (!sink(piece))
            return Fail(error, "stopped");
    }
    return true;
}

}  // namespace

// One bad File chunk fails the whole index. On failure entries may still hold those read before
// it, so look at the result first.
bool ParseXp3Index(std::string_view index, std::uint64_t archiveSize,
                   std::vector<Xp3Entry>& entries, std::string* error) {
    entries.clear();
    ChunkReader chunks{index};
    bool broken = false;
    while (const auto chunk = chunks.Next(broken)) {
        if (chunk->first != xp3::kFileChunk)
            continue;
        Xp3Entry entry;
        if (!ParseFile(chunk->second, archiveSize, entry))
            return Fail(error, "the archive's index is damaged (a file entry is incomplete)");
        entries.push_back(std::move(entry));
    }
    if (broken)
        return Fail(error, "the archive's index is damaged (a chunk runs past its end)");
    return true;
}

bool Xp3Reader::Open(const fs::path& archive, std::string* error) {
    // Cleared first, so an Open that fails early leaves no entries of the archive before.
    entries_.clear();
    path_ = archive;
    std::error_code failed;
    if (!fs::is_regular_file(archive, failed))
        return Fail(error, "not a file");
    size_ = fs::file_size(archive, failed);
    const FileHandle file = OpenFile(archive, FileAccess::Read);
    if (failed || !file)
        return Fail(error, "the file cannot be read");
    std::string index;
    return ReadIndex(file.get(), size_, index, error) &&
           ParseXp3Index(index, size_, entries_, error);
}

bool Xp3Reader::ReadEntry(const Xp3Entry& entry, const Xp3Sink& sink, std::string* error) const {
    // Each call has its own handle, so a read shares no file position with another.
    const FileHandle file = OpenFile(path_, FileAccess::Read);
    if (!file)
        return Fail(error, "the archive cannot be read");
    uLong adler = adler32(0, nullptr, 0);
    for (const Xp3Segment& segment : entry.segments) {
        const bool read = segment.compressed
                              ? InflateSegment(file.get(), segment, sink, adler, error)
                              : CopySegment(file.get(), segment, sink, adler, error);
        if (!read)
            return false;
    }
    // The sum ran on through the original bytes of all segments, as the stored value covers the
    // file and not a segment. For an entry without segments it is still 1.
    if (adler != entry.adler32)
        return Fail(error, "the archive's data is damaged (the Adler-32 differs)");
    return true;
}

// Calls the other ReadEntry with a sink that appends and never stops. On false, contents may hold
// a part of the file or wrong bytes.
bool Xp3Reader::ReadEntry(const Xp3Entry& entry, std::string& contents, std::string* error) const {
    contents.clear();
    return ReadEntry(
        entry,
        [&contents](std::string_view piece) {
            contents.append(piece);
            return true;
        },
        error);
}

}  // namespace talvera
