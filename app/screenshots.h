// Pictures of the main window on each tab, of the about box and of the dialogs a user meets
// (in Japanese, as the program shows them), as PNG files.
#pragma once

#include <QString>

namespace talvera {

class CMainFrame;

// Writes "tab-0-general.png" .. "tab-7-error-log.png", "about.png", "dialog-open-script.png",
// "dialog-delete-question.png" and "dialog-kag-warning.png" into the folder. False when a
// file cannot be written.
bool SaveScreenshots(CMainFrame& frame, const QString& folder);

}  // namespace talvera
