// The check's rules on the structure of the story.
#pragma once

#include "check/check_context.h"
#include "storymap/story_graph.h"

namespace talvera {

// Items, link blocks, sections and the start item.
void CheckStructure(const CheckContext& context, const StoryGraph& story);

}  // namespace talvera
