// Items, link blocks and sections, read from the story graph, which follows them the way the
// converted game runs.
#include "check/structure_rules.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/joined_text.h"
#include "check/message_text.h"
#include "check/nearest_name.h"
#include "script/vocabulary.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

constexpr std::string_view kStartItemKey = ";TL_COMBO_START_ITEM";

std::string Line(std::size_t line) {
    return std::to_string(line) + SJIS(" 行目");
}

// Where play goes on after an item: the next item's name, or the title.
std::string Destination(const StoryGraph& story, long next) {
    // `next` is an index into story.items; a negative one means that no item follows.
    if (next >= 0)
        return SJIS("次のアイテム ") + story.items[static_cast<std::size_t>(next)].name +
               SJIS(" にそのまま続きます");
    return SJIS("最後まで進むとタイトルに戻ります");
}

// A link could not jump to an item whose name fails here. The empty name is refused too, and
// CheckItems words that case differently.
bool IsUsableItemName(std::string_view name) {
    return !name.empty() && name.find_first_of(" \t]|") == std::string_view::npos;
}

void CheckItems(const CheckContext& context, const StoryGraph& story) {
    for (const StoryItem& item : story.items) {
        if (!IsUsableItemName(item.name)) {
            context.findings.Add(
                Rule::UnusableItemName, item.line,
                item.name.empty()
                    ? SJIS("アイテム名がありません（リンクでもタイトルからも飛べません）")
                    : JoinedText(
                          {SJIS("アイテム名 "), item.name,
                           SJIS(" に空白、「]」または「|」があります（リンクで飛べません）")}));
        }
        if (item.sameNameAs != kNoItem) {
            context.findings.Add(
                Rule::DuplicateItem, item.line,
                JoinedText(
                    {SJIS("アイテム "), item.name, SJIS(" は "),
                     Line(story.items[static_cast<std::size_t>(item.sameNameAs)].line),
                     SJIS("にもあります。リンクはそちらに飛ぶため、このアイテムには飛べません")}));
        } else if (!item.reachable && story.start != kNoItem) {
            context.findings.Add(Rule::UnreachableItem, item.line,
                                 JoinedText({SJIS("アイテム "), item.name,
                                             SJIS(" には開始アイテムからたどり着けません")}));
        }
    }
}

std::vector<std::string_view> ItemNames(const StoryGraph& story) {
    std::vector<std::string_view> names;
    names.reserve(story.items.size());
    for (const StoryItem& item : story.items)
        names.push_back(item.name);
    return names;
}

void CheckTargets(const CheckContext& context, const StoryGraph& story) {
    const NameIndex names(ItemNames(story));
    for (const StoryLink& link : story.links) {
        if (link.resolved)
            continue;
        const std::string suggestion = SuggestionOf(names.Nearest(link.target));
        context.findings.Add(
            Rule::UnknownLinkTarget, link.line,
            link.target.empty()
                ? JoinedText(
                      {SJIS("リンク先がありません（吉里吉里はここで停止します）"), suggestion})
                : JoinedText({SJIS("リンク先 *"), link.target,
                              SJIS(" のアイテムがありません（吉里吉里はここで停止します）"),
                              suggestion}));
    }
}

// Links that an unconditional jump of the same automatic block before them always wins over,
// each told once, however many section ends write its block.
void CheckDeadLinks(const CheckContext& context, const StoryGraph& story) {
    std::vector<bool> reported(story.links.size());
    for (const StoryItem& item : story.items) {
        std::size_t jumpLine = 0;  // the unconditional jump that the game takes first
        for (const StoryExit& exit : item.exits) {
            const StoryLink& link = story.links[exit.link];
            if (exit.dead && !reported[exit.link]) {
                reported[exit.link] = true;
                context.findings.Add(
                    Rule::DeadLink, link.line,
                    JoinedText(
                        {SJIS("このリンクは選ばれません。自動リンクは下の行から順に調べられ、"),
                         Line(jumpLine),
                         SJIS("の条件のないリンクが先に飛ぶためです（条件のないリンクを一番上に"
                              "書いてください）")}));
            }
            if (link.type == LinkBlockType::Auto && !link.Conditional() && jumpLine == 0)
                jumpLine = link.line;
        }
    }
}

// Gives the message for one problem and sets `rule` to match; a new kind needs both. The meaning
// of problem.detail depends on the kind: for OpenSection it is the index of the next item,
// negative for none, and for SectionWithoutLinks it is a line number.
std::string ProblemText(const StoryGraph& story, const StoryProblem& problem,
                        const CheckContext& context, Rule& rule) {
    // Problem lines count from 1 and script lines from 0.
    const std::size_t index = problem.line - 1;
    switch (problem.kind) {
        case StoryProblemKind::OpenSection: {
            rule = Rule::OpenSection;
            return SJIS("このアイテムにはリンクブロックも区切り（") +
                   KeywordOf(CommandId::SectionEnd) + SJIS("）もありません。") +
                   Destination(story, problem.detail);
        }
        case StoryProblemKind::SectionWithoutLinks:
            rule = Rule::SectionWithoutLinks;
            // A positive detail is the line of an earlier link block that gets written out again;
            // otherwise play simply goes on.
            if (problem.detail > 0) {
                return SJIS("この区切りの前に ") + KeywordOf(CommandId::LinkType) +
                       SJIS(" がありません。") + Line(static_cast<std::size_t>(problem.detail)) +
                       SJIS("のリンクブロックがもう一度書き出されます");
            }
            return SJIS("この区切りの前に ") + KeywordOf(CommandId::LinkType) +
                   SJIS(" がありません。そのまま次に進みます");
        case StoryProblemKind::UnwrittenLinks:
            rule = Rule::UnwrittenLinks;
            return SJIS("このリンクブロックを書き出す区切り（") + KeywordOf(CommandId::SectionEnd) +
                   SJIS("）がないため、リンクは使われません");
        case StoryProblemKind::LinkOutsideSection:
            rule = Rule::LinkOutsideSection;
            return SJIS(
                "リンクブロックがアイテムの外（区切りの後か、最初のアイテムより前）に"
                "あります。リンクブロックはアイテムの中、区切りの前に書きます");
        case StoryProblemKind::UnknownLinkType: {
            rule = Rule::UnknownLinkType;
            static constexpr std::string_view kTypes[] = {"Auto", "Menu", "Ending"};
            const std::string type = Argument(context.script.lines[index], 1);
            std::string message = SJIS("リンクの種類 ") + type +
                                  SJIS(" はありません（Auto、Menu、Ending のどれかです）");
            // "Mneu" is one swap from "Menu", and a name of four characters may differ by one, so
            // "Menu" is suggested.
            if (const std::optional<std::string> near = NearestName(type, kTypes))
                message += SJIS("。") + *near + SJIS(" のことですか");
            return message;
        }
        case StoryProblemKind::LinkBeforeAnyLinkType:
            rule = Rule::IgnoredLink;
            return KeywordOf(CommandId::LinkType) + SJIS(" より前のリンクは使われません");
        case StoryProblemKind::LinkInEnding:
            rule = Rule::IgnoredLink;
            return SJIS("Ending のリンクブロックのリンクは使われません（タイトルに戻ります）");
        case StoryProblemKind::SplitMenu:
            rule = Rule::SplitMenu;
            return SJIS(
                "選択肢のリンクの間に別の行があります。選択肢はその行の前で締めくくられ、"
                "ここから後の選択肢は表示されません");
        case StoryProblemKind::EmptyMenu:
            rule = Rule::EmptyMenu;
            return SJIS("Menu のリンクブロックに選択肢がありません（選択を待たずに先へ進みます）");
    }
    // Every case above returns, so this is left for a value that has no case; `rule` then keeps
    // what the caller put in.
    return {};
}

void CheckProblems(const CheckContext& context, const StoryGraph& story) {
    for (const StoryProblem& problem : story.problems) {
        Rule rule = Rule::OpenSection;
        // This needs its own statement before Add: the call fills in `rule`, and the order in
        // which the arguments of one call are evaluated is not fixed.
        std::string message = ProblemText(story, problem, context, rule);
        context.findings.Add(rule, problem.line, std::move(message));
    }
}

void CheckStart(const CheckContext& context, const StoryGraph& story) {
    // A start item without a label takes precedence over the fallback, so at most one finding on
    // the start is added.
    if (!story.missingStart.empty()) {
        // The item list counts every line that holds the item keyword, a comment too.
        context.findings.Add(Rule::MissingStartItem, story.startLine,
                             SJIS("この行は「") + KeywordOf(CommandId::Item) +
                                 SJIS(" 」を含むため開始アイテム ") + story.missingStart +
                                 SJIS(" として数えられますが、そのラベルはありません（タイトルから"
                                      "先へ進めず、吉里吉里はそこで停止します）"));
    } else if (story.startFellBack && story.start >= 0) {
        // The finding belongs to the setting rather than to a line of the script. The test that
        // start is not negative guards the index into the items below.
        context.AddForSetting(
            kStartItemKey, Rule::StartItemFallback,
            SJIS("開始アイテムの番号が範囲外か選ばれていないため、最初のアイテム ") +
                story.items[static_cast<std::size_t>(story.start)].name + SJIS(" から始まります"));
    }
}

// The title jumps to the start item, so nothing before the first item ever runs.
void CheckTextBeforeFirstItem(const CheckContext& context, const StoryGraph& story) {
    if (story.firstItemLine == 0 || !story.titleJumps)
        return;
    const ScriptText& script = context.script;
    for (std::size_t index = 0; index + 1 < story.firstItemLine; ++index) {
        const std::string_view line = script.lines[index];
        // Blank lines, comments, labels and the header may stand before the first item. The test
        // for an empty line comes first because line[0] needs a character.
        if (line.empty() || line[0] == ';' || line[0] == '*' ||
            script.Keyword(index) == RowOf(CommandId::Header).keyword) {
            continue;
        }
        context.findings.Add(Rule::TextBeforeFirstItem, index + 1,
                             SJIS("最初のアイテムより前の行は実行されません（タイトルから開始"
                                  "アイテムに飛ぶためです）"));
        // One finding on the first such line covers the whole stretch, so a long preface does not
        // flood the list.
        return;
    }
}

}  // namespace

void CheckStructure(const CheckContext& context, const StoryGraph& story) {
    CheckItems(context, story);
    CheckTargets(context, story);
    CheckDeadLinks(context, story);
    CheckProblems(context, story);
    CheckStart(context, story);
    CheckTextBeforeFirstItem(context, story);
}

}  // namespace talvera
