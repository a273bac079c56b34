// Placeholder translators until each family lands: they write nothing.
#include "translate/translators.h"

namespace talvera {
#define TALVERA_PENDING(name) \
    void name(std::string_view, TranslationContext&) {}
TALVERA_PENDING(TranslateLogoScreen)
TALVERA_PENDING(TranslateTitleScreen)
TALVERA_PENDING(TranslateCharSet)
TALVERA_PENDING(TranslateCharDelete)
TALVERA_PENDING(TranslateCharClear)
}  // namespace talvera
