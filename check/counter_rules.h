// The check's rules on counters and the conditions that test them.
#pragma once

#include "check/check_context.h"

namespace talvera {

// Counters tested but never set, conditions that do not parse, names that TJS cannot take.
void CheckCounters(const CheckContext& context);

}  // namespace talvera
