// Help texts as a terminal shows them: the usage line first, then the description and the
// options, every line wrapped at 80 columns.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace talvera::cli {

constexpr std::size_t kHelpColumns = 80;

// Wraps each paragraph (line) of the UTF-8 text at word boundaries so that no line is wider
// than the columns. A paragraph that begins with spaces keeps them on its following lines.
// Japanese text, which has no spaces, is broken between its characters (not before a
// closing bracket or punctuation, nor after an opening bracket) where a word is long.
std::string WrapText(std::string_view text, std::size_t columns = kHelpColumns);

// A row of a two-column list: the name indented by two spaces, the text in a column of its
// own that starts at nameColumns and wraps under itself (below the name when it is too long).
std::string HelpRow(std::string_view name, std::string_view text, std::size_t nameColumns);

// The help of one command: usage, description, positionals, options, footer.
class HelpFormatter : public CLI::Formatter {
  public:
    HelpFormatter();
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_group(std::string group, bool isPositional,
                           std::vector<const CLI::Option*> options) const override;
    std::string make_option(const CLI::Option* option, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
};

}  // namespace talvera::cli
