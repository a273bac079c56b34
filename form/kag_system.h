// The engine's KAG3 system scripts in the form: the warning while the template lacks them,
// and their import from the user's KAG3 distribution (the same import as
// "talvera-cli template import-kag").
#pragma once

#include <QString>
#include <string>

#include "form/dialogs.h"

class QWidget;

namespace talvera {

// programFolder: the folder holding "template" and "system", ending with the separator.
class KagSystem {
  public:
    KagSystem(Dialogs& dialogs, QWidget* owner, std::string programFolder);

    // Warns, once in the life of the form, when the template that a conversion copies lacks
    // the scripts: the game would not start.
    void WarnOnceIfMissing();
    // Asks for the KAG3 template folder and imports its system scripts; reports the outcome.
    void Import();

  private:
    Dialogs& dialogs_;
    QWidget* owner_;
    std::string programFolder_;
    bool warned_ = false;
};

// The texts the user reads.
QString MissingKagSystemWarning(const QString& templateFolder);
QString KagFolderPickerTitle();

}  // namespace talvera
