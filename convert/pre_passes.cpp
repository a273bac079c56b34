#include "convert/pre_passes.h"
#include "translate/pass_through_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "base/cp932.h"
#include "base/script_line.h"
#include "base/text_file.h"
#include "translate/character_slots.h"
#include "translate/command_table.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

// ---- Page-break tagging -------------------------------------------------------------------

bool IsFullWidthSpace(std::string_view line, std::size_t pos, std::size_t length) {
    return length == 2 && line[pos] == '\x81' && line[pos + 1] == '\x40';
}

// Lines that stand between a page's last line and its end without being shown.
bool IsSilentLine(std::string_view line) {
    return StartsPassThrough(line) || line == " " || line == SJIS("　");
}

// Where story text ends once its trailing spaces (one byte) and full-width spaces (two
// bytes) are cut, and where its last character starts, found from the end of the line the
// way a walk from its start would find the characters, so that a trail byte is never taken
// for a space.
struct TrimmedText {
    std::size_t end = 0;
    std::size_t lastCharStart = 0;

    bool EndsWithClickWait(std::string_view line) const {
        return end - lastCharStart == 1 && line[lastCharStart] == '@';
    }
};

TrimmedText TrimTrailingSpaces(std::string_view line) {
    for (std::size_t end = line.size(); end > 0;) {
        const std::size_t start = cp932::LastCharStart(line.substr(0, end));
        const std::size_t length = end - start;
        if (!(length == 1 && line[start] == ' ') && !IsFullWidthSpace(line, start, length))
            return {end, start};
        end = start;
    }
    return {};
}

// Walking backwards, the first story line met after a page end is that page's last line; if
// it closes with a click wait, the wait becomes a save point and a page clear.
void TagLastLinesOfPages(HeldLines& lines) {
    bool pageBoundary = true;  // the end of the script ends a page too
    for (std::size_t index = lines.size(); index-- > 0;) {
        const std::string_view line = lines[index];
        // Commands before which a new page starts.
        if (const CommandRow* row = lines.Row(index); row != nullptr && row->endsPage) {
            pageBoundary = true;
            continue;
        }
        if (IsSilentLine(line))
            continue;
        const TrimmedText trimmed = TrimTrailingSpaces(line);
        if (!trimmed.EndsWithClickWait(line)) {
            pageBoundary = false;
        } else if (pageBoundary) {
            constexpr std::string_view kPageEnd = "[psave][hr]";
            std::string tagged;
            tagged.reserve(trimmed.end - 1 + kPageEnd.size());
            tagged.append(line.substr(0, trimmed.end - 1)).append(kPageEnd);
            lines.Replace(index, std::move(tagged));
            pageBoundary = false;
        }
    }
}

// ---- Choice waits -------------------------------------------------------------------------

// The lines of a file (the header and footer files), kept by the script's lines.
bool KeepFileLines(const fs::path& from, HeldLines& lines, std::vector<std::string_view>& kept) {
    std::vector<std::string> read;
    if (!ReadAllLines(from, read))
        return false;
    for (std::string& line : read)
        kept.push_back(lines.Keep(std::move(line)));
    return true;
}

// Puts the link blocks in the order the engine needs them: an automatic block is reversed
// where it stands (last link first); a menu keeps its order and is followed by the empty
// link line that closes the choice. Gives the places (line indexes) before which that
// closing line goes, so that the lines can be put together in one vector of their final
// size.
std::vector<std::size_t> ArrangeLinkBlocks(HeldLines& lines) {
    std::vector<std::size_t> closings;
    constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);
    std::size_t blockStart = kNoBlock;
    bool menu = false;
    const auto endBlock = [&](std::size_t end) {
        if (blockStart == kNoBlock)
            return;
        if (menu)
            closings.push_back(end);
        else
            lines.ReverseLines(blockStart, end);
        blockStart = kNoBlock;
    };
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const CommandRow* row = lines.Row(index);
        const CommandRole role = row != nullptr ? row->role : CommandRole::None;
        if (role == CommandRole::LinkLine) {
            if (blockStart == kNoBlock)
                blockStart = index;
            continue;
        }
        endBlock(index);
        if (role == CommandRole::LinkBlockStart)
            menu = Argument(line, 1) == "Menu";
    }
    endBlock(lines.size());
    return closings;
}

// The header lines, the script's lines with a closing line before each of the given places,
// and the footer lines.
HeldLines::Order PreparedOrder(const HeldLines& lines, std::span<const std::string_view> header,
                               std::span<const std::size_t> closings, std::string_view closing,
                               std::span<const std::string_view> footer) {
    HeldLines::Order order;
    order.Reserve(header.size() + lines.size() + closings.size() + footer.size());
    for (const std::string_view line : header)
        order.AddKept(line);
    std::size_t next = 0;
    for (const std::size_t place : closings) {
        order.AddLines(lines, next, place);
        order.AddKept(closing);
        next = place;
    }
    order.AddLines(lines, next, lines.size());
    for (const std::string_view line : footer)
        order.AddKept(line);
    return order;
}

// ---- Layer maximum ------------------------------------------------------------------------

// Follows the characters on stage the way the translation will place them on layers and
// gives the highest layer count that any line reaches.
class LayerCount {
  public:
    void Take(std::string_view line, const CommandRow* row) {
        if (row == nullptr)
            return;
        if (EmptiesStage(*row, line)) {
            slots_.Clear();
        } else if (row->role == CommandRole::ShowsCharacter) {
            if (const std::optional<std::size_t> slot = slots_.Show(LineArguments(line).Text(1)))
                maximum_ = std::max(maximum_, static_cast<int>(*slot) + 1);
        } else if (row->role == CommandRole::RemovesCharacter) {
            slots_.Remove(LineArguments(line).Text(1));
        }
    }

    int Maximum() const { return maximum_; }

  private:
    CharacterSlots slots_;
    int maximum_ = 0;
};

}  // namespace

StageOutcome TagPageBreaks(ConversionRun& run) {
    run.host.SetStatus(SJIS("改ページタグの設定中です…。"));
    TagLastLinesOfPages(run.scriptLines);
    return StageOutcome::Continue;
}

StageOutcome PlaceChoiceWaits(ConversionRun& run) {
    HeldLines& lines = run.scriptLines;
    std::vector<std::string_view> header;
    const fs::path headerFile = run.SystemFile("hed0.sys");
    if (!KeepFileLines(headerFile, lines, header))
        return run.StopQuietly(headerFile);

    run.host.SetStatus(SJIS("選択肢での待ちの設定中です…。"));
    const std::vector<std::size_t> closings = ArrangeLinkBlocks(lines);

    std::vector<std::string_view> footer;
    const fs::path footerFile = run.SystemFile("hed1.sys");
    if (!KeepFileLines(footerFile, lines, footer))
        return run.StopQuietly(footerFile);
    const std::string_view closing =
        closings.empty() ? std::string_view()
                         : lines.Keep(KeywordOf(CommandId::Link) + " \"\" \"\" \"\" \"\" \"\"");
    lines.Reorder(PreparedOrder(lines, header, closings, closing, footer));
    return StageOutcome::Continue;
}

StageOutcome FindLayerMaximum(ConversionRun& run) {
    run.host.SetStatus(SJIS("レイヤーの最大値を取得中です…。"));
    run.maximumLayerCount = 0;
    if (run.settings.bindLayers) {
        // Every character has its own layer number; the script need not be walked.
        run.maximumLayerCount = run.inventory.LargestLayer();
        return StageOutcome::Continue;
    }
    LayerCount count;
    const HeldLines& lines = run.scriptLines;
    for (std::size_t index = 0; index < lines.size(); ++index)
        count.Take(lines[index], lines.Row(index));
    run.maximumLayerCount = count.Maximum();
    return StageOutcome::Continue;
}

}  // namespace talvera
