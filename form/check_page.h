// The tab "ﾁｪｯｸ": what talvera-cli check finds in the script with the form's settings and
// inventory above, and the story map below, split by a bar the user can move. The form
// refreshes it when a script is taken, a settings file is loaded and an inventory editor
// changes something; the tab's caption counts the errors.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "check/check_script.h"
#include "form/dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvera {

class MapView;
class ReportList;

class CheckPage : public QWidget {
    Q_OBJECT
  public:
    // programFolder: the folder holding "template" (for its macros), ending with the
    // separator.
    CheckPage(const ConversionSettings& settings, const ScriptInventory& inventory,
              Dialogs& dialogs, std::string programFolder, QWidget* parent = nullptr);

    // Checks the script again and draws its map; without a script, shows nothing.
    void Refresh();
    const CheckReport& Report() const { return report_; }
    // "ﾁｪｯｸ", with the number of errors when there are any: "ﾁｪｯｸ (3)".
    QString Caption() const;

  signals:
    // After every check, with the caption for the tab.
    void CaptionChanged(const QString& caption);

  public slots:
    // Asks for a file (.svg, .png, .pdf or .dot) and writes the map into it.
    void ExportMap();

  protected:
    // Settings changed on the other tabs count as well: the tab is checked again whenever
    // it comes into view.
    void showEvent(QShowEvent* event) override;

  private:
    void ShowDiagnostics();
    void ShowLineOf(int row);
    void ShowMap();

    const ConversionSettings& settings_;
    const ScriptInventory& inventory_;
    Dialogs& dialogs_;
    std::string programFolder_;
    CheckReport report_;
    std::vector<std::string> scriptLines_;  // code page 932, as the check read them
    ReportList* diagnostics_ = nullptr;
    QLabel* summary_ = nullptr;
    QLineEdit* line_ = nullptr;
    MapView* map_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace talvera
