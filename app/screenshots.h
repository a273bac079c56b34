// Pictures of the main window on each tab, and of the about box, as PNG files.
#pragma once

#include <QString>

namespace talvera {

class CMainFrame;

// Writes "tab-0-general.png" .. "tab-7-error-log.png" and "about.png" into the folder,
// after scanning the script when one is given. False when a file cannot be written.
bool SaveScreenshots(CMainFrame& frame, const QString& folder, const QString& script);

}  // namespace talvera
