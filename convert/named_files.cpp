#include "convert/named_files.h"

#include <memory>
#include <unordered_set>

#include "base/cp932.h"
#include "base/string_hash.h"
#include "translate/asset_kinds.h"
#include "translate/extension_trial.h"

namespace talvera {

namespace {

using NameSet = std::unordered_set<std::string, TransparentStringHash, std::equal_to<>>;

// Whether the name is met for the first time; "bg\room.png" and "bg/room.png" name one
// file. Looked up as it stands when it holds no "/", as nearly every name does, so that the
// lines of a name met before cost no string.
bool FirstTimeNamed(NameSet& seen, std::string_view name) {
    if (name.find('/') != std::string_view::npos)
        return seen.insert(cp932::ReplaceAll(name, "/", "\\")).second;
    if (seen.find(name) != seen.end())
        return false;
    seen.emplace(name);
    return true;
}

// The settling of one kind's lines, line after line.
class KindCollector {
  public:
    KindCollector(ScriptAsset asset, std::string_view inputFolder, NamedFiles& files)
        : kind_(AssetKindOf(asset)),
          settler_(inputFolder, FileCommandOf(asset).fileArgument, kind_.trial),
          files_(files) {}

    void Take(std::size_t index, std::string_view line) {
        const SettledLine& settled = settler_.Settle(line);
        if (!settled.name.empty() && FirstTimeNamed(seen_, settled.name))
            files_.names.push_back({settled.name, settled.FileToRead(), !settled.diskName.empty()});
        if (kind_.rewritesLine && settled.line != line)
            files_.rewrittenLines.emplace_back(index, settled.line);
    }

  private:
    const AssetKind& kind_;
    FileNameSettler settler_;
    NamedFiles& files_;
    NameSet seen_;
};

}  // namespace

NamedFilesByKind CollectNamedFiles(const HeldLines& lines, std::string_view inputFolder) {
    NamedFilesByKind files;
    // Each kind's collector, made when its first line is met.
    std::array<std::unique_ptr<KindCollector>, std::tuple_size_v<NamedFilesByKind>> collectors;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const CommandRow* row = lines.Row(index);
        if (row == nullptr || row->asset == ScriptAsset::None)
            continue;
        const auto kind = static_cast<std::size_t>(row->asset);
        if (!collectors[kind])
            collectors[kind] =
                std::make_unique<KindCollector>(row->asset, inputFolder, files[kind]);
        collectors[kind]->Take(index, lines[index]);
    }
    return files;
}

}  // namespace talvera
