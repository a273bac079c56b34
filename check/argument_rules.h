// The check's rules on the arguments of the commands; they add their findings to the context.
#pragma once

#include "check/check_context.h"

namespace talvera {

// Arguments of the commands: missing, not numbers, out of range, too many; effect, position
// and face names; unknown commands; MIDI and CD music.
void CheckArguments(const CheckContext& context);

}  // namespace talvera
