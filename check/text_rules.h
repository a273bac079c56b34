// The check's rules on story text and the KAG tags in it.
#pragma once

#include "check/check_context.h"
#include "check/kag_tags.h"

namespace talvera {

// Brackets the conversion repairs, tags that stay undefined, tags that do not close.
void CheckText(const CheckContext& context, const KagTagNames& tags);

}  // namespace talvera
