#include "storymap/graphviz/story_map.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"

namespace talvera {

namespace {

// Colours of the drawing: the start in green, endings in blue, what the check warns about in
// orange (items) and red (links and their targets).
constexpr const char* kStartColour = "#2e7d32";
constexpr const char* kStartFill = "#e8f5e9";
constexpr const char* kEndingFill = "#e3f2fd";
constexpr const char* kWarningColour = "#e65100";
constexpr const char* kWarningFill = "#ffe0b2";
constexpr const char* kErrorColour = "#c62828";
constexpr const char* kErrorFill = "#ffebee";

// Above this many items the boxes are grouped, in the order of the script, so that a large
// story keeps its neighbourhoods together.
constexpr std::size_t kItemsWithoutGroups = 40;
constexpr std::size_t kItemsPerGroup = 25;
constexpr std::size_t kLongestText = 24;  // characters of a choice or a caption
// The passes of the network simplex that places the boxes of a grouped map side by side.
// Unbounded, a long story (a thousand items in a chain) takes minutes; two passes keep it to
// seconds and the boxes where the ranks put them.
constexpr const char* kPlacementPasses = "2";
// The largest picture, in inches (at 96 dots an inch, 6144 pixels a side, 150 MB of pixels
// while drawing): Graphviz shrinks a larger bitmap to fit. SVG and PDF keep every size.
constexpr const char* kLargestBitmap = "64,64";

// Graphviz takes its texts as char* (older versions) or const char*; it copies them.
char* C(const std::string& text) {
    return const_cast<char*>(text.c_str());
}

// A text of the script for a label: UTF-8, cut when long, with every backslash doubled
// because Graphviz reads "\n", "\l" and the like in labels.
std::string LabelText(std::string_view cp932Text) {
    std::string text;
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < cp932Text.size(); ++characters) {
        if (characters == kLongestText) {
            text += SJIS("…");
            break;
        }
        const std::size_t length = cp932::CharLength(cp932Text, pos);
        text.append(cp932Text.substr(pos, length));
        pos += length;
    }
    std::string utf8;
    for (char c : cp932::ToUtf8Lossy(text)) {
        if (c == '\\')
            utf8 += '\\';
        utf8 += c;
    }
    return utf8;
}

std::string Utf8(const std::string& cp932Literal) {
    return cp932::ToUtf8Lossy(cp932Literal);
}

int PutString(void* chan, const char* text) {
    static_cast<std::string*>(chan)->append(text);
    return 0;
}

int FlushNothing(void*) {
    return 0;
}

int ReadNothing(void*, char*, int) {
    return 0;
}

Agiodisc_t kStringOutput = {ReadNothing, PutString, FlushNothing};

// Object ids in the order in which their names are first given (even), and in the order of
// creation for objects without a name (odd). graphviz keeps subgraphs in the order of their
// ids, and its own id of a name is the address of its copy of the name: the groups of a map
// came out, and were laid out, in an order that depended on the memory of the process.
struct NameIds {
    Agraph_t* graph;
    std::map<std::string, IDTYPE, std::less<>> ids;
    // Name n has id 2 * (n + 1). The graph's own copies, which its writer asks about (a name
    // may be marked as HTML) and frees with the graph.
    std::vector<char*> names;
    IDTYPE nextAnonymous = 1;
};

void* OpenNameIds(Agraph_t* graph, Agdisc_t*) {
    return new NameIds{graph, {}, {}, 1};
}

long MapNameId(void* state, int, char* name, IDTYPE* id, int create) {
    NameIds& ids = *static_cast<NameIds*>(state);
    if (name == nullptr) {
        *id = ids.nextAnonymous;
        ids.nextAnonymous += 2;
        return 1;
    }
    if (const auto known = ids.ids.find(std::string_view(name)); known != ids.ids.end()) {
        *id = known->second;
        return 1;
    }
    *id = 0;  // no object has it
    if (create) {
        ids.names.push_back(agstrdup(ids.graph, name));
        *id = 2 * static_cast<IDTYPE>(ids.names.size());
        ids.ids.emplace(name, *id);
    }
    return 1;
}

long AllocNameId(void*, int, IDTYPE) {
    return 0;  // no id is handed out on request
}

void FreeNameId(void*, int, IDTYPE) {}

char* PrintNameId(void* state, int, IDTYPE id) {
    NameIds& ids = *static_cast<NameIds*>(state);
    if (id % 2 == 1 || id == 0 || id / 2 > ids.names.size())
        return nullptr;
    return ids.names[id / 2 - 1];
}

void CloseNameIds(void* state) {
    delete static_cast<NameIds*>(state);
}

void RegisterNameId(void*, int, void*) {}

Agiddisc_t kNameIds = {OpenNameIds, MapNameId,    AllocNameId,   FreeNameId,
                       PrintNameId, CloseNameIds, RegisterNameId};
Agdisc_t kDiscipline = {&AgMemDisc, &kNameIds, &kStringOutput};

struct GraphCloser {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};
using Graph = std::unique_ptr<Agraph_t, GraphCloser>;

class MapBuilder {
  public:
    MapBuilder(const StoryGraph& story, std::string_view title)
        : story_(story),
          graph_(agopen(C("story"), Agdirected, &kDiscipline)),
          knowsStart_(story.start != kNoItem) {
        SetDefaults(title);
    }

    Graph Build() {
        AddTitle();
        AddItems();
        for (std::size_t index = 0; index < story_.items.size(); ++index)
            AddExits(index);
        return std::move(graph_);
    }

  private:
    static void Set(void* object, const char* name, const std::string& value) {
        std::string attribute(name);
        std::string none;
        agsafeset(object, C(attribute), C(value), C(none));
    }

    void Default(int kind, const char* name, const char* value) {
        std::string attribute(name);
        std::string text(value);
        agattr(graph_.get(), kind, C(attribute), C(text));
    }

    void SetDefaults(std::string_view title) {
        Agraph_t* graph = graph_.get();
        Set(graph, "charset", "UTF-8");
        Set(graph, "rankdir", "TB");
        Set(graph, "newrank", "true");
        Set(graph, "nodesep", "0.25");
        Set(graph, "ranksep", "0.45");
        Set(graph, "fontname", "sans-serif");
        Set(graph, "labelloc", "t");
        Set(graph, "label",
            LabelText(title) + "\\n" +
                Utf8(SJIS("緑：開始　二重枠：エンディング　橙：たどり着けないアイテム　"
                          "赤：選ばれないリンク、ないリンク先")));
        if (story_.items.size() > kItemsWithoutGroups)
            Set(graph, "nslimit", kPlacementPasses);
        Default(AGNODE, "shape", "box");
        Default(AGNODE, "style", "rounded,filled");
        Default(AGNODE, "fillcolor", "#ffffff");
        Default(AGNODE, "color", "#555555");
        Default(AGNODE, "fontname", "sans-serif");
        Default(AGNODE, "fontsize", "12");
        Default(AGEDGE, "fontname", "sans-serif");
        Default(AGEDGE, "fontsize", "10");
        Default(AGEDGE, "color", "#444444");
    }

    Agnode_t* Node(Agraph_t* where, const std::string& name) { return agnode(where, C(name), 1); }

    Agedge_t* Edge(Agnode_t* from, Agnode_t* to, const std::string& label) {
        // Every link is an edge of its own, also a second one between the same boxes.
        Agedge_t* edge = agedge(graph_.get(), from, to, nullptr, 1);
        if (!label.empty())
            Set(edge, "label", label);
        return edge;
    }

    void AddTitle() {
        title_ = Node(graph_.get(), "title");
        Set(title_, "label", Utf8(SJIS("タイトル")));
        Set(title_, "shape", "oval");
        Set(title_, "fillcolor", "#eeeeee");
        if (story_.start >= 0)
            return;  // the start edge is added with the items
        if (!story_.missingStart.empty()) {
            Agedge_t* edge = Edge(title_, MissingTarget(story_.missingStart), Utf8(SJIS("開始")));
            Set(edge, "color", kErrorColour);
        }
    }

    std::string ItemLabel(const StoryItem& item) const {
        std::string label;
        if (item.caption != item.name)
            label = LabelText(item.caption) + "\\n";
        label += LabelText("*" + item.name);
        if (item.ending)
            label += "\\n" + Utf8(SJIS("（エンディング）"));
        if (item.sameNameAs != kNoItem)
            label += "\\n" + Utf8(SJIS("（同じ名前のアイテムが前にあります）"));
        else if (knowsStart_ && !item.reachable)
            label += "\\n" + Utf8(SJIS("（たどり着けません）"));
        return label;
    }

    Agraph_t* GroupOf(std::size_t index) {
        if (story_.items.size() <= kItemsWithoutGroups)
            return graph_.get();
        const std::size_t group = index / kItemsPerGroup;
        if (group >= groups_.size()) {
            const std::size_t first = group * kItemsPerGroup;
            const std::size_t last = std::min(story_.items.size(), first + kItemsPerGroup) - 1;
            std::string name = "cluster_" + std::to_string(group);
            Agraph_t* cluster = agsubg(graph_.get(), C(name), 1);
            Set(cluster, "label",
                std::to_string(story_.items[first].line) + "–" +
                    std::to_string(story_.items[last].line) + Utf8(SJIS(" 行")));
            Set(cluster, "style", "rounded");
            Set(cluster, "color", "#bbbbbb");
            Set(cluster, "fontname", "sans-serif");
            Set(cluster, "fontsize", "11");
            groups_.push_back(cluster);
        }
        return groups_[group];
    }

    void AddItems() {
        for (std::size_t index = 0; index < story_.items.size(); ++index) {
            const StoryItem& item = story_.items[index];
            Agnode_t* node = Node(GroupOf(index), "item" + std::to_string(index));
            nodes_.push_back(node);
            Set(node, "label", ItemLabel(item));
            Set(node, "tooltip", std::to_string(item.line) + Utf8(SJIS(" 行目")));
            if (item.ending) {
                Set(node, "peripheries", "2");
                Set(node, "fillcolor", kEndingFill);
            }
            if (item.sameNameAs != kNoItem || (knowsStart_ && !item.reachable)) {
                Set(node, "color", kWarningColour);
                Set(node, "fillcolor", kWarningFill);
            }
            if (static_cast<int>(index) == story_.start) {
                Set(node, "color", kStartColour);
                Set(node, "fillcolor", kStartFill);
                Set(node, "penwidth", "2");
                Agedge_t* edge =
                    Edge(title_, node, Utf8(story_.titleJumps ? SJIS("開始") : SJIS("最初から")));
                Set(edge, "color", kStartColour);
                Set(edge, "penwidth", "2");
            }
        }
    }

    Agnode_t* MissingTarget(const std::string& name) {
        auto [found, isNew] = missing_.try_emplace(name, nullptr);
        if (isNew) {
            found->second = Node(graph_.get(), "missing" + std::to_string(missing_.size()));
            Set(found->second, "label", Utf8(SJIS("？")) + LabelText("*" + name));
            Set(found->second, "style", "dashed,filled");
            Set(found->second, "color", kErrorColour);
            Set(found->second, "fillcolor", kErrorFill);
        }
        return found->second;
    }

    Agnode_t* LabelOutsideItems(const std::string& name) {
        auto [found, isNew] = labels_.try_emplace(name, nullptr);
        if (isNew) {
            found->second = Node(graph_.get(), "label" + std::to_string(labels_.size()));
            Set(found->second, "label", LabelText("*" + name));
            Set(found->second, "shape", "oval");
        }
        return found->second;
    }

    Agnode_t* TargetOf(const StoryLink& link) {
        if (!link.resolved)
            return MissingTarget(link.target);
        if (link.to == kTitleItem)
            return title_;
        if (link.to == kNoItem)
            return LabelOutsideItems(link.target);
        return nodes_[static_cast<std::size_t>(link.to)];
    }

    static std::string LinkLabel(const StoryLink& link, bool dead) {
        std::string label;
        if (link.type == LinkBlockType::Menu)
            label = LabelText(link.text);
        if (link.Conditional()) {
            if (!label.empty())
                label += "\\n";
            label += LabelText("[" + link.counter + " " + link.operation + " " + link.value + "]");
        }
        if (dead) {
            if (!label.empty())
                label += "\\n";
            label += Utf8(SJIS("（選ばれません）"));
        }
        return label;
    }

    void AddExits(std::size_t index) {
        const StoryItem& item = story_.items[index];
        Agnode_t* from = nodes_[index];
        for (const StoryExit& exit : item.exits) {
            const StoryLink& link = story_.links[exit.link];
            Agedge_t* edge = Edge(from, TargetOf(link), LinkLabel(link, exit.dead));
            if (link.type == LinkBlockType::Auto)
                Set(edge, "arrowhead", "empty");
            if (exit.dead || !link.resolved) {
                Set(edge, "color", kErrorColour);
                Set(edge, "fontcolor", kErrorColour);
            }
            if (exit.dead)
                Set(edge, "style", "dashed");
        }
        if (item.next == kNoItem)
            return;
        const bool toTitle = item.next == kTitleItem;
        Agedge_t* edge = Edge(from, toTitle ? title_ : nodes_[static_cast<std::size_t>(item.next)],
                              Utf8(toTitle ? SJIS("（タイトルへ）") : SJIS("（続く）")));
        Set(edge, "style", "dotted");
        if (toTitle)
            Set(edge, "constraint", "false");
    }

    const StoryGraph& story_;
    Graph graph_;
    bool knowsStart_;
    Agnode_t* title_ = nullptr;
    std::vector<Agnode_t*> nodes_;
    std::vector<Agraph_t*> groups_;
    std::map<std::string, Agnode_t*> missing_;
    std::map<std::string, Agnode_t*> labels_;
};

const char* GraphvizFormat(MapFormat format) {
    switch (format) {
        case MapFormat::Svg:
            return "svg";
        case MapFormat::Png:
            return "png";
        case MapFormat::Pdf:
            return "pdf";
        case MapFormat::Dot:
            break;
    }
    return "dot";
}

// One Graphviz context for the whole program, never freed: the text layout plugin keeps a
// pointer to the last font name it measured, which lives in the context's font table, so a
// map drawn after a freed context would read freed memory.
GVC_t* SharedContext() {
    static GVC_t* const context = gvContext();
    return context;
}

bool Render(Agraph_t* graph, MapFormat format, std::string& bytes) {
    if (format == MapFormat::Png) {
        std::string size("size");
        std::string largest(kLargestBitmap);
        std::string none;
        agsafeset(graph, C(size), C(largest), C(none));
    }
    GVC_t* const context = SharedContext();
    if (context == nullptr || gvLayout(context, graph, "dot") != 0)
        return false;
    char* data = nullptr;
    unsigned int length = 0;
    const int status = gvRenderData(context, graph, GraphvizFormat(format), &data, &length);
    if (status == 0 && data != nullptr)
        bytes.assign(data, length);
    gvFreeRenderData(data);
    gvFreeLayout(context, graph);
    return status == 0;
}

}  // namespace

bool RenderStoryMap(const StoryGraph& story, std::string_view title, MapFormat format,
                    std::string& bytes) {
    bytes.clear();
    // Graphviz reports its troubles itself; the caller says what they mean.
    agseterr(AGMAX);
    Graph graph = MapBuilder(story, title).Build();
    if (!graph)
        return false;
    if (format == MapFormat::Dot)
        return agwrite(graph.get(), &bytes) == 0;
    return Render(graph.get(), format, bytes);
}

bool DrawStoryMap(const StoryGraph& story, std::string_view title, MapFormat format,
                  const fs::path& file) {
    std::string bytes;
    return RenderStoryMap(story, title, format, bytes) && WriteWholeFile(file, bytes);
}

}  // namespace talvera

#if defined(__SANITIZE_ADDRESS__)
// Graphviz's text layout (Pango and fontconfig, loaded as plug-ins) keeps caches until the
// process ends, and so does its own layout code; the leak checker of the sanitizer builds is
// told to leave them alone.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgvc.so\nleak:libcgraph.so\nleak:libfontconfig.so\nleak:libpango\n"
           "leak:libcairo\nleak:libgvplugin\n";
}
#endif
