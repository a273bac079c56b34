// Placeholder until the link translator lands.
#include "translate/translators.h"

namespace talvera {
void TranslateLink(std::string_view, TranslationContext&) {}
}  // namespace talvera
