#include "cli/help_format.h"

#include <sstream>
#include <vector>

#include "cli/terminal.h"

namespace talvera::cli {

namespace {

constexpr std::size_t kNameColumns = 26;

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

void WrapParagraph(std::string_view paragraph, std::size_t columns, std::string& out) {
    const std::size_t indent = std::min(paragraph.find_first_not_of(' '), paragraph.size());
    std::string line(indent, ' ');
    std::size_t width = indent;
    bool lineHasWord = false;
    for (std::string_view word : Words(paragraph)) {
        const std::size_t wordWidth = DisplayWidth(word);
        if (lineHasWord && width + 1 + wordWidth > columns) {
            out += line + "\n";
            line.assign(indent, ' ');
            width = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            line += ' ';
            ++width;
        }
        line += word;
        width += wordWidth;
        lineHasWord = true;
    }
    out += line + "\n";
}

}  // namespace

std::string WrapText(std::string_view text, std::size_t columns) {
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        WrapParagraph(text.substr(start, end - start), columns, out);
        if (end == text.size())
            break;
        start = end + 1;
    }
    return out;
}

std::string HelpRow(std::string_view name, std::string_view text, std::size_t nameColumns) {
    const std::string head = "  " + std::string(name);
    const std::size_t headWidth = DisplayWidth(head);
    const std::string wrapped = WrapText(std::string(nameColumns, ' ') + std::string(text));
    if (headWidth + 1 <= nameColumns)
        return head + std::string(nameColumns - headWidth, ' ') + wrapped.substr(nameColumns);
    return head + "\n" + wrapped;
}

HelpFormatter::HelpFormatter() {
    column_width(kNameColumns);
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    std::ostringstream out;
    out << WrapText(make_usage(app, name).substr(0, make_usage(app, name).find('\n')));
    if (!app->get_description().empty())
        out << "\n" << WrapText(app->get_description());
    // Each group begins with its own empty line.
    out << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode);
    if (!app->get_footer().empty())
        out << "\n" << WrapText(app->get_footer());
    return out.str();
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
    const std::string name = make_option_name(option, isPositional);
    return HelpRow(isPositional ? name : name + make_option_opts(option), make_option_desc(option),
                   kNameColumns);
}

// The value an option takes; what it requires or excludes its description says.
std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    if (!option->get_option_text().empty())
        return " " + option->get_option_text();
    if (option->get_type_size() != 0 && !option->get_type_name().empty())
        return " " + option->get_type_name();
    return {};
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    const bool requiredOption = option->get_required() && option->nonpositional();
    return option->get_description() + (requiredOption ? " (required)" : "");
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
    return HelpRow(sub->get_display_name(true), sub->get_description(), kNameColumns);
}

}  // namespace talvera::cli
