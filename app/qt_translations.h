// Qt's own texts in Japanese, like the rest of the program: the buttons of message boxes
// ("はい", "いいえ"), the file, folder and colour dialogs, the lines of --help.
#pragma once

class QCoreApplication;

namespace talvera {

// Loads Qt's Japanese translations (Debian: qt6-translations-l10n; a Windows copy: the
// "translations" folder beside the program) and makes Japanese the default locale. False
// when no translation was found: the dialogs then speak Qt's English.
bool InstallJapaneseQtTranslations(QCoreApplication& application);

}  // namespace talvera
