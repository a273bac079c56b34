/*
 * Returns the application's lower-case name as a fixed caption text.
 */
#include "form/dialogs.h"

namespace talvera {

QString ApplicationCaption() {
    return QStringLiteral("talvera");
}

}  // namespace talvera
