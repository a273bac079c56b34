/*
 * Builds a tab that lists a script's findings above a picture of its story graph, and writes that
 * graph to a file on request. Refresh fills report_ and scriptLines_, then ShowDiagnostics and
 * ShowMap draw from them, and the caption signal goes out last, when the new state is complete. A
 * double click on a row and the export button later work from the same two members without reading
 * the script again. Settings and inventory are held by reference, so a refresh sees their current
 * values, and both must outlive the page.
 */
#include "form/check_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <array>

#include "base/cp932.h"
#include "check/script_text.h"
#include "form/map_view.h"
#include "form/qt_text.h"
#include "form/report_list.h"
#include "storymap/map_format.h"
#include "storymap/story_graph.h"
#ifdef TALVERA_HAVE_STORY_MAP
#include "storymap/graphviz/story_map.h"
#endif

namespace talvera {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The order must match the cells that ShowDiagnostics pushes for a row.
const std::array<ReportColumn, 4> kDiagnosticColumns = {{
    {"行", kRight, 50},
    {"種類", kLeft, 60},
    {"内容", kLeft, 520},
    {"ｺｰﾄﾞ", kLeft, 150},
}};
// Index into kDiagnosticColumns; it picks both the column that stretches and the cells that get
// tooltips, so it has to move with the message column.
constexpr int kMessageColumn = 2;

constexpr FileFilter kMapFilter = {"ｽﾄｰﾘｰﾏｯﾌﾟ", "*.svg;*.png;*.pdf;*.dot", "svg"};

QString SeverityText(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return Qs("ｴﾗｰ");
        case Severity::Warning:
            return Qs("警告");
        case Severity::Note:
            return Qs("注意");
    }
    // Reached for a value that no case names; without a default the compiler can warn about an
    // enumerator the switch misses.
    return {};
}

}  // namespace

CheckPage::CheckPage(const ConversionSettings& settings, const ScriptInventory& inventory,
                     Dialogs& dialogs, std::string programFolder, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      inventory_(inventory),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("checkPage"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("checkSummary"));
    diagnostics_ = new ReportList(kDiagnosticColumns);
    diagnostics_->setObjectName(QStringLiteral("diagnostics"));
    connect(diagnostics_, &ReportList::RowDoubleClicked, this, &CheckPage::ShowLineOf);
    line_ = new QLineEdit;
    line_->setObjectName(QStringLiteral("diagnosticLine"));
    line_->setReadOnly(true);

    // The widgets are created without a parent; the layouts and the splitter take ownership as
    // each one is added.
    auto* findings = new QWidget;
    auto* findingsLayout = new QVBoxLayout(findings);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
    findingsLayout->addWidget(summary_);
    findingsLayout->addWidget(diagnostics_, 1);
    findingsLayout->addWidget(line_);

    // The message takes the width the window gives; the other columns fit their contents.
    QHeaderView* header = diagnostics_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for the whole header, which would otherwise set this column back to
    // its contents' width.
    header->setSectionResizeMode(kMessageColumn, QHeaderView::Stretch);

    map_ = new MapView;
    map_->setObjectName(QStringLiteral("storyMap"));
    export_ = new QPushButton(Qs("ﾏｯﾌﾟを保存..."));
    export_->setObjectName(QStringLiteral("exportMap"));
    connect(export_, &QPushButton::clicked, this, &CheckPage::ExportMap);
    map_->AddButton(export_);

    // One above the other: the findings keep the window's width for their messages.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("checkSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(findings);
    splitter->addWidget(map_);
    // Half each at first, whatever the panes would like: the window's first size is small.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // Only the ratio counts: QSplitter scales the sizes to the height it has, so two equal numbers
    // give two halves.
    splitter->setSizes({1000, 1000});
    layout->addWidget(splitter);
    // Writes to the list, the summary, the line and the map, so it has to come after all of them
    // are created. Nothing outside can be connected to CaptionChanged yet; the first caption has
    // to be fetched with Caption().
    Refresh();
}

void CheckPage::Refresh() {
    // Both members are emptied first, so a missing path or a failed read leaves nothing of the
    // previous script behind.
    report_ = {};
    scriptLines_.clear();
    if (!settings_.inputPath.empty()) {
        report_ = CheckScript({.settings = settings_,
                               .inventory = inventory_,
                               .programFolder = programFolder_,
                               .settingsFile = std::nullopt,
                               .scriptShownName = settings_.inputFileName,
                               .settingsShownName = {}});
        // What this read reports is dropped, as the findings shown come from CheckScript. If it
        // fails, scriptLines_ stays empty: the map is cleared and a double click shows no line.
        Findings unused(settings_.inputPath);
        if (std::optional<ScriptText> script =
                ReadScriptText(ToFsPath(settings_.inputPath), settings_.inputEncoding, unused)) {
            scriptLines_.assign(script->lines.begin(), script->lines.end());
        }
    }
    ShowDiagnostics();
    ShowMap();
    emit CaptionChanged(Caption());
}

QString CheckPage::Caption() const {
    // Warnings and notes do not count here: two errors and two warnings give "ﾁｪｯｸ (2)".
    return report_.errors == 0 ? Qs("ﾁｪｯｸ") : Qs("ﾁｪｯｸ (%1)").arg(report_.errors);
}

void CheckPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

// Row n of the table is entry n of report_.diagnostics. ShowLineOf relies on that, so the rows
// must not be sorted or filtered here alone.
void CheckPage::ShowDiagnostics() {
    std::vector<QStringList> rows;
    for (const Diagnostic& diagnostic : report_.diagnostics) {
        const bool inScript = diagnostic.file == settings_.inputFileName;
        const QString where = diagnostic.line == 0 ? QString()
                              : inScript
                                  ? QString::number(diagnostic.line)
                                  : ToQt(diagnostic.file) + u':' + QString::number(diagnostic.line);
        rows.push_back({where, SeverityText(diagnostic.GetSeverity()), ToQt(diagnostic.message),
                        QString::fromLatin1(diagnostic.Code())});
    }
    diagnostics_->SetRows(rows);
    // A message wider than its column is cut short; the whole of it is at hand.
    for (int row = 0; row < diagnostics_->rowCount(); ++row) {
        // item() returns null for a cell without an item, so this relies on SetRows creating one
        // for each row's message.
        QTableWidgetItem* message = diagnostics_->item(row, kMessageColumn);
        message->setToolTip(message->text());
    }
    // The line on display belonged to a row of the old list.
    line_->clear();
    // Without a script the summary is blank, which differs from a clean script's three zeros.
    if (settings_.inputPath.empty()) {
        summary_->clear();
        return;
    }
    summary_->setText(Qs("ｴﾗｰ %1 件、警告 %2 件、注意 %3 件")
                          .arg(report_.errors)
                          .arg(report_.warnings)
                          .arg(report_.notes));
}

// The line of the script that the finding is about, as the script has it.
void CheckPage::ShowLineOf(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= report_.diagnostics.size())
        return;
    const Diagnostic& diagnostic = report_.diagnostics[static_cast<std::size_t>(row)];
    if (diagnostic.file != settings_.inputFileName || diagnostic.line == 0 ||
        diagnostic.line > scriptLines_.size()) {
        line_->clear();
        return;
    }
    line_->setText(Qs("%1 行目: ").arg(diagnostic.line) + ToQt(scriptLines_[diagnostic.line - 1]));
}

void CheckPage::ShowMap() {
#ifdef TALVERA_HAVE_STORY_MAP
    export_->setEnabled(!scriptLines_.empty());
    if (scriptLines_.empty())
        return map_->Clear();
    const StoryGraph story = BuildStoryGraph(scriptLines_, settings_.startItem, inventory_);
    std::string png;
    QPixmap picture;
    // The picture goes through memory: png is decoded only if rendering succeeded, and a failure
    // of either step ends in the same message.
    if (RenderStoryMap(story, settings_.inputFileName, MapFormat::Png, png) &&
        picture.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                             static_cast<uint>(png.size()), "PNG")) {
        map_->SetPicture(picture);
    } else {
        map_->SetMessage(Qs("ｽﾄｰﾘｰﾏｯﾌﾟを描けませんでした"));
    }
#else
    export_->setEnabled(false);
    map_->SetMessage(
        Qs("この版の talvera はｽﾄｰﾘｰﾏｯﾌﾟを描けません（Graphviz なしで作られています）"));
#endif
}

void CheckPage::ExportMap() {
#ifdef TALVERA_HAVE_STORY_MAP
    // The button is disabled in this state, but the slot is public and can be called without it.
    if (scriptLines_.empty())
        return;
    const QString path = dialogs_.SaveFile(this, kMapFilter);
    if (path.isEmpty())
        return;
    const fs::path file(path.toStdU16String());
    // The ending of the chosen name decides the format: "map.svg" is drawn as SVG, while "map.jpg"
    // has no format and ends in the warning before anything is written.
    const std::optional<MapFormat> format = MapFormatOf(file);
    if (!format) {
        dialogs_.ShowWarning(this,
                             Qs("ｽﾄｰﾘｰﾏｯﾌﾟのﾌｧｲﾙ名は .svg、.png、.pdf か .dot で終えてください"));
        return;
    }
    // Built anew from the stored lines, but with the start item and inventory as they are now.
    const StoryGraph story = BuildStoryGraph(scriptLines_, settings_.startItem, inventory_);
    if (!DrawStoryMap(story, settings_.inputFileName, *format, file))
        dialogs_.ShowWarning(this, Qs("ｽﾄｰﾘｰﾏｯﾌﾟを書き込めませんでした:\n") + path);
#endif
}

}  // namespace talvera
