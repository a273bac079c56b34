// The story of a script as a graph: its items (the sections that begin with "..Item") and
// where play goes from each of them, worked out the way the converted game runs.
//
// The conversion writes a section's link block where its section end ("..=============")
// stands, with the links of an automatic block in reverse order (the choice-wait pass) and a
// menu block closed after every run of link lines; a section end writes whatever the last
// link-type line left in the link buffer; play that passes a section end without being sent
// elsewhere runs on into the next item, and after the last one back to the title. The graph
// follows exactly these rules, so that what it shows is what the game does.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/held_lines.h"
#include "settings/script_inventory.h"

namespace talvera {

// Where a link or a section leads besides an item.
constexpr int kNoItem = -1;     // nowhere: no label of that name, or play never gets there
constexpr int kTitleItem = -2;  // the title screen of the header ("*TalveraＳＴＡＲＴ")

enum class LinkBlockType { None, Auto, Menu, Ending };

// A link line that the conversion translates (in an automatic or a menu block).
struct StoryLink {
    std::size_t line = 0;  // from 1
    LinkBlockType type = LinkBlockType::Auto;
    std::string text;  // the choice shown (menus)
    std::string target;
    std::string counter;    // of the condition
    std::string operation;  // of the condition; empty: the link has none
    std::string value;      // of the condition
    int to = kNoItem;       // the item whose section holds the target label, or kTitleItem
    bool resolved = false;  // some label has the target's name (it may lie before any item)

    bool Conditional() const { return !operation.empty(); }
};

// A link as a section end writes it, in the order in which the game tests the links.
struct StoryExit {
    std::size_t link = 0;  // index into StoryGraph::links
    bool dead = false;     // an earlier link of the same automatic block always jumps
};

struct StoryItem {
    std::string name;
    std::string caption;       // the label shown for bookmarks: the item's label or its name
    std::size_t line = 0;      // of the "..Item" line
    int sameNameAs = kNoItem;  // an earlier item of the same name, whose label jumps find
    bool ending = false;       // its section returns to the title with an ending block
    bool reachable = false;
    std::vector<StoryExit> exits;
    // Where play goes on when it passes every section end of the item: the next item,
    // kTitleItem after the last one, or kNoItem when it never does.
    int next = kNoItem;
};

// What the walk found wrong with the link blocks and sections, for the check to report.
enum class StoryProblemKind {
    OpenSection,            // an item with neither a link block nor a section end
    SectionWithoutLinks,    // a section end with no link-type line of its own
    UnwrittenLinks,         // a link block that no section end writes
    LinkOutsideSection,     // a link-type line before the first item or after a section end
    UnknownLinkType,        // neither "Auto", "Menu" nor "Ending"
    LinkBeforeAnyLinkType,  // a link line that no block takes
    LinkInEnding,           // a link line of an ending block, which has no links
    SplitMenu,              // other lines between the links of one menu
    EmptyMenu,              // a menu without a choice
};

struct StoryProblem {
    StoryProblemKind kind;
    std::size_t line = 0;
    // SectionWithoutLinks: the link-type line whose links are written again (0: none).
    // OpenSection: where play goes on (an item index or kTitleItem).
    long detail = 0;
};

struct StoryGraph {
    std::vector<StoryItem> items;  // in the order of the script
    std::vector<StoryLink> links;  // every translated link line, in the order of the script
    std::vector<StoryProblem> problems;
    // The item that play starts at after the title, kNoItem when there is none.
    int start = kNoItem;
    // The start item named by the settings: none selected or out of range, so the first one
    // is taken; or selected but without a label of its own (the title's jump fails).
    bool startFellBack = false;
    std::string missingStart;       // the name the title jumps to when it has no label
    std::size_t startLine = 0;      // the line that put the start item into the scan's list
    std::size_t firstItemLine = 0;  // 0 when the script has no item
    // The title jumps to the start item; without one it runs on into the top of the script.
    bool titleJumps = false;
};

// The graph of the script's lines (code page 932). The start item is the selected entry of
// the item list that the inventory scan makes (every line that holds "..Item "), the first
// one when the selection is not valid; without any such line play starts at the top of the
// script. Captions come from the inventory's labels.
StoryGraph BuildStoryGraph(const HeldLines& lines, std::optional<int> startItem,
                           const ScriptInventory& inventory);

}  // namespace talvera
