#include <string>

#include "base/joined_text.h"
#include "translate/conventions.h"
#include "translate/counter_variable.h"
#include "translate/translators.h"

namespace talvera {

namespace {

struct LinkArguments {
    const LineArguments arguments;
    std::string_view text;       // choice shown to the player
    std::string_view label;      // target label without its "*"
    std::string_view counter;    // counter of the condition
    std::string_view operation;  // comparison; empty means no condition
    std::string value;

    explicit LinkArguments(std::string_view line)
        : arguments(line),
          text(arguments.Text(1)),
          label(arguments.Text(2)),
          counter(arguments.Text(3)),
          operation(arguments.Text(4)),
          value(WithoutLeadingZeros(arguments.Text(5))) {}

    bool AllEmpty() const {
        return text.empty() && label.empty() && counter.empty() && operation.empty() &&
               value.empty();
    }
};

// Wraps the tags in the condition when the link has one.
std::string Conditioned(const LinkArguments& link, const ScriptInventory& inventory,
                        std::string tags) {
    if (link.operation.empty())
        return tags;
    return JoinedText({"[if exp=\"", CounterVariable(inventory, link.counter), " ", link.operation,
                       " ", link.value, "\"]", tags, "[endif]"});
}

std::string AutoLink(const LinkArguments& link, const ScriptInventory& inventory) {
    return Conditioned(link, inventory, JoinedText({"[jump target= *", link.label, "]"}));
}

std::string MenuLink(const LinkArguments& link, const ScriptInventory& inventory) {
    // The closing link line that the choice-wait pass adds after every menu block.
    if (link.AllEmpty())
        return "[endselect][s]";
    return Conditioned(
        link, inventory,
        JoinedText({"[link2 target= *", link.label, "][selectidx]", link.text, "[endlink2][r]"}));
}

}  // namespace

void TranslateLink(std::string_view line, TranslationContext& context) {
    const LinkArguments link(line);
    switch (context.state.linkBlockKind) {
        case kAutoLinks:
            context.state.linkBuffer.push_back(AutoLink(link, context.inventory));
            break;
        case kMenuLinks:
            context.state.linkBuffer.push_back(MenuLink(link, context.inventory));
            break;
        default:
            break;  // before any link type, and in an ending block, links lead nowhere
    }
}

}  // namespace talvera
