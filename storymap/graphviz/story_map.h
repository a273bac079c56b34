// The story graph drawn by Graphviz: one box per item with its caption and label, an arrow
// per link with its choice text and condition, the start and the endings marked, and what
// the check warns about (items that play never reaches, links that are never taken, targets
// without a label) in a warning colour.
#pragma once

#include <string>
#include <string_view>

#include "base/file_system.h"
#include "storymap/map_format.h"
#include "storymap/story_graph.h"

namespace talvera {

// The drawing's bytes, laid out with Graphviz's "dot" layout; DOT is written as the graph
// itself, without a layout, for editing and drawing elsewhere. title: code page 932 (the
// script's name). False when Graphviz cannot draw it.
bool RenderStoryMap(const StoryGraph& story, std::string_view title, MapFormat format,
                    std::string& bytes);

// The drawing written to a file; false when it cannot be drawn or written.
bool DrawStoryMap(const StoryGraph& story, std::string_view title, MapFormat format,
                  const fs::path& file);

}  // namespace talvera
