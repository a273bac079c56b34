#include "storymap/story_graph.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <string_view>

#include "base/cp932.h"
#include "base/script_line.h"
#include "base/string_hash.h"
#include "script/vocabulary.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

// The name of a KAG label line ("*name|caption"), as jumps find it.
std::string LabelName(std::string_view line) {
    // The star is dropped without a check, so the line must not be empty. "*room|Night" gives
    // "room"; without a "|" everything after the star is the name.
    const std::string_view rest = line.substr(1);
    return std::string(rest.substr(0, rest.find('|')));
}

class StoryWalk {
  public:
    StoryWalk(StoryGraph& graph, const HeldLines& lines, const ScriptInventory& inventory)
        : graph_(graph), lines_(lines), inventory_(inventory) {
        MakeRoom();
    }

    void Take(std::size_t index) {
        const std::string_view line = lines_[index];
        // What the line means to the story: the role of its row, None for a line of no row.
        const CommandRow* row = lines_.Row(index);
        const CommandRole role = row != nullptr ? row->role : CommandRole::None;
        if (role == CommandRole::LinkLine) {
            held_.push_back(index);
            return;
        }
        // A run of links must be translated before this line acts: a link type replaces block_ and
        // menuOrder_, a section end writes the block, and an item start changes whose exits the
        // links become.
        FlushLinks();
        if (role == CommandRole::ItemStart) {
            StartItem(index, line);
        } else if (role == CommandRole::LinkBlockStart) {
            StartLinkBlock(index, line);
        } else if (role == CommandRole::SectionEnd) {
            EndSection(index);
        } else if (!line.empty() && line[0] == '*') {
            // The first label of a name wins. One before the first item maps to kNoItem, so a link
            // to it counts as resolved yet leads to no item.
            labels_.try_emplace(LabelName(line), current_);
        }
    }

    void Finish() {
        FlushLinks();
        CloseItem(kTitleItem);
        ReportUnwrittenBlock();
    }

    // Where play from the top of the script arrives: item 0, unless a block written before it
    // stops play or there are no items.
    int TopFlowsInto() const { return topPassable_ && !graph_.items.empty() ? 0 : kNoItem; }
    const StringMap<int>& ItemsByName() const { return items_; }
    const StringMap<int>& Labels() const { return labels_; }

  private:
    struct Section {
        bool passable = true;  // play that reaches the section goes on past what was written
        bool hasLinkType = false;
        bool hasSectionEnd = false;
        // Cleared at a section end, so that the next end can tell whether a link type came in
        // between; hasLinkType stays set for the rest of the section.
        bool linkTypeSinceEnd = false;
    };

    // What the link buffer of the translation holds.
    struct Block {
        LinkBlockType type = LinkBlockType::None;
        bool header = false;  // the menu or ending line 0
        std::vector<std::size_t> links;
        std::size_t typeLine = 0;  // 0 before the first link-type line
        bool written = false;
        int menuRuns = 0;

        bool Empty() const { return !header && links.empty(); }
    };

    // Room for the items and links at once, as many as the lines of their roles: a large
    // script has tens of thousands of links, which vectors grown step by step would move
    // again and again and hold twice over while they grow.
    void MakeRoom() {
        std::size_t items = 0;
        std::size_t links = 0;
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            if (const CommandRow* row = lines_.Row(index)) {
                items += row->role == CommandRole::ItemStart ? 1 : 0;
                links += row->role == CommandRole::LinkLine ? 1 : 0;
            }
        }
        graph_.items.reserve(items);
        graph_.links.reserve(links);
        items_.reserve(items);
    }

    void Problem(StoryProblemKind kind, std::size_t line, long detail = 0) {
        graph_.problems.push_back({kind, line, detail});
    }

    StoryItem* CurrentItem() { return current_ >= 0 ? &graph_.items[current_] : nullptr; }
    Section& CurrentSection() { return current_ >= 0 ? section_ : top_; }

    // The pre-pass writes a run of link lines in its order when the last link type was
    // "Menu" (and closes the menu after it), else last line first.
    void FlushLinks() {
        if (held_.empty())
            return;
        if (!menuOrder_)
            std::reverse(held_.begin(), held_.end());
        if (block_.type == LinkBlockType::Menu && ++block_.menuRuns == 2)
            Problem(StoryProblemKind::SplitMenu, held_.front() + 1);
        for (std::size_t index : held_)
            TranslateLink(index, lines_[index]);
        held_.clear();
    }

    void TranslateLink(std::size_t index, std::string_view line) {
        switch (block_.type) {
            case LinkBlockType::None:
                Problem(StoryProblemKind::LinkBeforeAnyLinkType, index + 1);
                return;
            case LinkBlockType::Ending:
                Problem(StoryProblemKind::LinkInEnding, index + 1);
                return;
            case LinkBlockType::Auto:
            case LinkBlockType::Menu:
                break;
        }
        const LineArguments arguments(line);
        StoryLink link{.line = index + 1,
                       .type = block_.type,
                       .text = arguments.Argument(1),
                       .target = arguments.Argument(2),
                       .counter = arguments.Argument(3),
                       .operation = arguments.Argument(4),
                       .value = arguments.Argument(5)};
        block_.links.push_back(graph_.links.size());
        graph_.links.push_back(std::move(link));
    }

    void CloseItem(int next) {
        StoryItem* item = CurrentItem();
        if (item == nullptr) {
            topPassable_ = top_.passable;
            return;
        }
        item->next = section_.passable ? next : kNoItem;
        if (!section_.hasLinkType && !section_.hasSectionEnd)
            Problem(StoryProblemKind::OpenSection, item->line, next);
    }

    void StartItem(std::size_t index, std::string_view line) {
        const int number = static_cast<int>(graph_.items.size());
        // The previous item is closed first, while current_ and section_ still describe it; the
        // number passed is the one the new item gets below.
        CloseItem(number);
        StoryItem item;
        item.name = Argument(line, 1);
        item.caption = inventory_.ItemCaption(item.name);
        item.line = index + 1;
        // With duplicate names the map keeps the first, so links by that name lead there; the
        // later item still gets its own number and points back through sameNameAs.
        const auto [earlier, isNew] = items_.try_emplace(item.name, number);
        if (!isNew)
            item.sameNameAs = earlier->second;
        if (graph_.firstItemLine == 0)
            graph_.firstItemLine = item.line;
        graph_.items.push_back(std::move(item));
        current_ = number;
        section_ = Section{};
    }

    void ReportUnwrittenBlock() {
        if (block_.typeLine != 0 && !block_.written && !block_.Empty())
            Problem(StoryProblemKind::UnwrittenLinks, block_.typeLine);
    }

    void StartLinkBlock(std::size_t index, std::string_view line) {
        // Must run before block_ is replaced below, or links that no section end has written would
        // vanish unreported.
        ReportUnwrittenBlock();
        Section& section = CurrentSection();
        if (current_ < 0 || section.hasSectionEnd)
            Problem(StoryProblemKind::LinkOutsideSection, index + 1);
        section.hasLinkType = true;
        section.linkTypeSinceEnd = true;

        const std::string type = Argument(line, 1);
        menuOrder_ = type == "Menu";
        LinkBlockType kept = block_.type;
        block_ = Block{};
        block_.typeLine = index + 1;
        if (type == "Auto") {
            block_.type = LinkBlockType::Auto;
        } else if (type == "Menu" || type == "Ending") {
            block_.type = type == "Menu" ? LinkBlockType::Menu : LinkBlockType::Ending;
            block_.header = true;
        } else {
            // The translation keeps the kind of the block before and an empty buffer.
            block_.type = kept;
            Problem(StoryProblemKind::UnknownLinkType, index + 1);
        }
    }

    // Whether play passes the block once it is written. The links become exits of the item
    // (none before the first item), those after an unconditional jump of an automatic block
    // dead.
    bool WriteBlock(StoryItem* item, std::size_t line) {
        bool passes = true;
        // In an automatic block with links A (conditional), B (unconditional) and C, in that
        // order, A and B are live, C is dead and play does not pass.
        for (std::size_t link : block_.links) {
            if (item != nullptr)
                item->exits.push_back({link, !passes});
            if (block_.type == LinkBlockType::Auto && !graph_.links[link].Conditional())
                passes = false;
        }
        switch (block_.type) {
            case LinkBlockType::Menu:
                if (block_.links.empty()) {
                    Problem(StoryProblemKind::EmptyMenu, line);
                    return true;
                }
                return false;  // the game waits for a choice
            case LinkBlockType::Ending:
                if (item != nullptr)
                    item->ending = true;
                return false;
            case LinkBlockType::Auto:
                return passes;
            case LinkBlockType::None:
                break;
        }
        return true;
    }

    void EndSection(std::size_t index) {
        Section& section = CurrentSection();
        if (!section.linkTypeSinceEnd) {
            // The block outlives its section end, so a further end without a new link type may
            // write the same links again. The detail is then the line of that block's link type,
            // and 0 when the block is empty.
            const long repeated = block_.Empty() ? 0 : static_cast<long>(block_.typeLine);
            Problem(StoryProblemKind::SectionWithoutLinks, index + 1, repeated);
        }
        block_.written = true;
        // Once a block has stopped play, later blocks of the same section add no exits, though
        // their links stay in the graph.
        if (section.passable)
            section.passable = WriteBlock(CurrentItem(), index + 1);
        section.hasSectionEnd = true;
        section.linkTypeSinceEnd = false;
    }

    StoryGraph& graph_;
    const HeldLines& lines_;
    const ScriptInventory& inventory_;
    std::vector<std::size_t> held_;
    bool menuOrder_ = false;
    Block block_;
    int current_ = kNoItem;
    Section section_;
    Section top_;  // the lines before the first item
    bool topPassable_ = true;
    StringMap<int> items_;
    StringMap<int> labels_;  // label lines of the script, by the item that holds them
};

struct ScannedItem {
    std::string name;
    std::size_t line;
};

// Entry `number` of the item list of the inventory scan (every line that holds the item
// keyword and a space, in order), or nothing when the list is shorter. The lines after that
// entry are not searched: the choice of the start item needs the list up to its entry only.
std::optional<ScannedItem> ScannedEntry(const HeldLines& lines, std::size_t number) {
    const std::string containment = std::string(FirstRowOf(CommandRole::ItemStart).keyword) + " ";
    std::size_t found = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (cp932::Contains(lines[index], containment) && found++ == number)
            return ScannedItem{Argument(lines[index], 1), index + 1};
    }
    return std::nullopt;
}

// Runs after the walk because a link may name an item further down. Item names win over labels,
// and labels over the title's name; a target found nowhere is left as it was built.
void ResolveTargets(StoryGraph& graph, const StringMap<int>& items, const StringMap<int>& labels) {
    for (StoryLink& link : graph.links) {
        if (const auto item = items.find(link.target); item != items.end()) {
            link.to = item->second;
            link.resolved = true;
        } else if (const auto label = labels.find(link.target); label != labels.end()) {
            link.to = label->second;
            link.resolved = true;
        } else if (link.target == SJIS("TalveraＳＴＡＲＴ")) {
            link.to = kTitleItem;
            link.resolved = true;
        }
    }
}

void ChooseStart(StoryGraph& graph, const HeldLines& lines, std::optional<int> startItem,
                 const StringMap<int>& items, int topFlowsInto) {
    std::optional<ScannedItem> chosen;
    if (startItem && *startItem >= 0)
        chosen = ScannedEntry(lines, static_cast<std::size_t>(*startItem));
    const bool valid = chosen.has_value();
    if (!valid)
        chosen = ScannedEntry(lines, 0);  // none selected, or beyond the list: the first
    if (!chosen) {
        // The title has no jump: play runs from the top of the script.
        graph.start = topFlowsInto;
        return;
    }
    graph.titleJumps = true;
    graph.startFellBack = !valid;
    graph.startLine = chosen->line;
    const auto item = items.find(chosen->name);
    if (item == items.end()) {
        graph.missingStart = chosen->name;
        return;
    }
    graph.start = item->second;
}

void MarkReachable(StoryGraph& graph) {
    std::deque<int> queue;
    const auto visit = [&](int item) {
        // Marking before queuing lets an item enter the queue only once, so the search ends even
        // when links form a loop. Negative numbers, which are not items, are skipped.
        if (item >= 0 && !graph.items[item].reachable) {
            graph.items[item].reachable = true;
            queue.push_back(item);
        }
    };
    visit(graph.start);
    while (!queue.empty()) {
        const StoryItem& item = graph.items[queue.front()];
        queue.pop_front();
        for (const StoryExit& exit : item.exits) {
            if (!exit.dead)
                visit(graph.links[exit.link].to);
        }
        visit(item.next);
    }
}

}  // namespace

StoryGraph BuildStoryGraph(const HeldLines& lines, std::optional<int> startItem,
                           const ScriptInventory& inventory) {
    StoryGraph graph;
    StoryWalk walk(graph, lines, inventory);
    for (std::size_t index = 0; index < lines.size(); ++index)
        walk.Take(index);
    walk.Finish();
    ResolveTargets(graph, walk.ItemsByName(), walk.Labels());
    ChooseStart(graph, lines, startItem, walk.ItemsByName(), walk.TopFlowsInto());
    MarkReachable(graph);
    return graph;
}

}  // namespace talvera
