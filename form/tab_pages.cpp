/*
 * Builds the widgets of the form's tabs. Each builder lays out one page with Page and takes the
 * controls for settings fields from the SettingsBinder, while the controls that show the inventory
 * or the error log go into FormParts for the form to fill and wire. kTabPages fixes the order of
 * the tabs and TabPages hands it out. A FormParts pointer is null until the builder that sets it
 * has run.
 */
#include "form/tab_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "form/colour_swatch.h"
#include "form/error_log_highlighter.h"
#include "form/fade_effect_picker.h"
#include "form/inventory_rows.h"
#include "form/number_spin_box.h"
#include "form/qt_text.h"
#include "form/report_list.h"

namespace talvera {

namespace {

using S = ConversionSettings;

QLabel* Label(const char* textUtf8) {
    return new QLabel(Qs(textUtf8));
}

// Controls side by side, packed to the left.
QWidget* Row(std::initializer_list<QWidget*> widgets) {
    // The layout makes row the parent of each widget added; row itself has no parent until the
    // caller places it.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    // Without margins of its own a row lines up with controls placed directly in the page's grid.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return row;
}

// A page whose rows are a label and a control, top-aligned.
class Page {
  public:
    // Page only assembles: it does not delete the widget, which Done hands to the caller. Column 1
    // takes the spare width, so the label column stays as narrow as its widest label.
    Page() : page_(new QWidget), grid_(new QGridLayout(page_)) { grid_->setColumnStretch(1, 1); }

    Page& Add(const char* labelUtf8, QWidget* control) {
        // rowCount() is one past the last row, so this appends. An empty QGridLayout already
        // counts one row: the first control goes to row 1, the next to row 2, and row 0 stays
        // empty.
        const int row = grid_->rowCount();
        grid_->addWidget(Label(labelUtf8), row, 0);
        grid_->addWidget(control, row, 1);
        return *this;
    }
    Page& AddWide(QWidget* control, int stretch = 0) {
        const int row = grid_->rowCount();
        grid_->addWidget(control, row, 0, 1, 2);
        grid_->setRowStretch(row, stretch);
        return *this;
    }
    QWidget* Done(bool stretchBelow = true) {
        // An empty last row soaks up spare height and keeps the controls at the top. A page whose
        // list or log has a stretch of its own passes false, or the two would share the height.
        if (stretchBelow)
            grid_->setRowStretch(grid_->rowCount(), 1);
        return page_;
    }

  private:
    QWidget* page_;
    QGridLayout* grid_;
};

QWidget* Milliseconds(NumberSpinBox* box) {
    return Row({box, Label("ms")});
}

QWidget* BuildGeneral(SettingsBinder& binder, FormParts& parts) {
    parts.startItem = new QComboBox;
    parts.startItem->setObjectName(QStringLiteral("startItem"));
    parts.startItem->setMinimumWidth(160);
    auto* keepBlankLines = new QCheckBox(Qs("4連続した空行を1行に詰める"));
    keepBlankLines->setObjectName(QStringLiteral("squeezeBlankLines"));
    // Shown ticked and disabled, and bound to no field: the user can see this rule but not change
    // it.
    keepBlankLines->setChecked(true);
    keepBlankLines->setEnabled(false);
    auto* fade = new FadeEffectPicker(binder, DefaultFadeFields());
    return Page()
        .Add("ﾀｲﾄﾙ:", binder.Text("title", &S::title))
        .Add("開始ｱｲﾃﾑ:", Row({parts.startItem}))
        .Add("標準のﾌｪｰﾄﾞ効果:",
             Row({fade, binder.Number("defaultFadeTime", &S::defaultFadeTime, 1, 10000),
                  Label("ms")}))
        .Add("標準の文字速度:", Milliseconds(binder.Number("textSpeed", &S::textSpeed, 1, 10000)))
        .AddWide(keepBlankLines)
        .Done();
}

QWidget* ColourRow(SettingsBinder& binder) {
    return Row({Label("標準:"), binder.Colour("textColor", &S::textColor), Label("選択中:"),
                binder.Colour("selectedColor", &S::selectedColor), Label("影と縁:"),
                binder.Colour("shadowEdgeColor", &S::shadowEdgeColor)});
}

QWidget* BuildFont(SettingsBinder& binder, FormParts&) {
    return Page()
        .Add("標準のﾌｫﾝﾄ:", Row({binder.FontFaces("fontFace")}))
        .Add("ｽﾀｲﾙ:", binder.FontStyle())
        .Add("ｻｲｽﾞ:", Row({binder.Number("fontSize", &S::fontSize, 8, 100)}))
        .Add("文字色:", ColourRow(binder))
        .AddWide(binder.Flag("bold", "太字にする", &S::bold))
        .Done();
}

ReportList* List(const char* name, std::span<const ReportColumn> columns) {
    auto* list = new ReportList(columns);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

QWidget* BuildCharacters(SettingsBinder& binder, FormParts& parts) {
    // Made before the flag below, whose callback captures this pointer. Disabled at first; the
    // callback then sets the state from bindLayers on each click and refresh.
    parts.characters = List("characters", CharacterColumns());
    parts.characters->setEnabled(false);
    ReportList* characters = parts.characters;
    auto* fade = new FadeEffectPicker(binder, CharFadeFields());
    return Page()
        .Add("ｷｬﾗｸﾀｰのﾌｪｰﾄﾞ効果:",
             Row({fade, binder.Number("charFadeTime", &S::charFadeTime, 1, 10000), Label("ms")}))
        .AddWide(binder.Flag("bindLayers", "ｷｬﾗｸﾀ-名とﾚｲﾔNoを関連付けする", &S::bindLayers,
                             [characters](bool on) { characters->setEnabled(on); }))
        .AddWide(characters, 1)
        .Done(false);
}

QWidget* BuildCounters(SettingsBinder&, FormParts& parts) {
    parts.counters = List("counters", CounterColumns());
    return Page().AddWide(parts.counters, 1).Done(false);
}

QWidget* BuildItems(SettingsBinder&, FormParts& parts) {
    parts.items = List("items", ItemColumns());
    return Page().AddWide(parts.items, 1).Done(false);
}

constexpr FileFilter kImageFilter = {"画像ファイル (*.bmp;*.jpg;*.png)", "*.bmp;*.jpg;*.png",
                                     "bmp"};
constexpr FileFilter kSoundFilter = {"効果音ファイル (*.wav;*.mid;*.ogg)", "*.wav;*.mid;*.ogg",
                                     "wav"};

// The rows of the logo and title tab: four paths with their pickers, and the logo's
// display time (the row without a filter) after the logo sound.
struct ScreenRow {
    const char* labelUtf8;
    const char* name;
    TextField field;
    const FileFilter* filter;
};

// The rows appear on the page in this order. A null filter marks the number row, as ScreenControl
// tests it.
const std::array<ScreenRow, 5> kScreenRows = {{
    {"ﾛｺﾞ画像:", "logoImage", &S::logoImage, &kImageFilter},
    {"ﾛｺﾞ音声:", "logoSound", &S::logoSound, &kSoundFilter},
    {"表示時間:", "logoTime", &S::logoTime, nullptr},
    {"ﾀｲﾄﾙ画像:", "titleImage", &S::titleImage, &kImageFilter},
    {"ﾀｲﾄﾙ音声:", "titleSound", &S::titleSound, &kSoundFilter},
}};

QWidget* ScreenControl(SettingsBinder& binder, const ScreenRow& row) {
    // The field is text in either case; only the control differs. The time is limited to 1 to
    // 10000 ms.
    if (!row.filter)
        return Milliseconds(binder.Number(row.name, row.field, 1, 10000));
    QLineEdit* edit = binder.Text(row.name, row.field);
    edit->setMinimumWidth(320);
    // The box and its picker work on one field, and the suffix keeps their object names apart:
    // "logoImage" and "logoImagePicker".
    const std::string pickerName = std::string(row.name) + "Picker";
    return Row({edit, binder.FilePicker(pickerName.c_str(), row.field, *row.filter)});
}

QWidget* BuildScreens(SettingsBinder& binder, FormParts&) {
    Page page;
    for (const ScreenRow& row : kScreenRows)
        page.Add(row.labelUtf8, ScreenControl(binder, row));
    return page.Done();
}

QWidget* BuildEngine(SettingsBinder& binder, FormParts&) {
    return Page()
        .Add("栞の数:", Row({binder.Number("bookmarkCount", &S::bookmarkCount, 1, 30)}))
        .AddWide(Label("ﾊﾞｰｼﾞｮﾝ情報ﾀﾞｲｱﾛｸﾞの文字:（例:作品名　ﾊﾞｰｼﾞｮﾝ　ｻｰｸﾙ名など)"))
        .AddWide(binder.Text("versionText", &S::versionText))
        .Done();
}

QWidget* BuildErrorLog(SettingsBinder&, FormParts& parts) {
    parts.errorLog = new QPlainTextEdit;
    parts.errorLog->setObjectName(QStringLiteral("errorLog"));
    parts.errorLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    parts.errorLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    parts.errorLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    new ErrorLogHighlighter(parts.errorLog->document());
    return Page().AddWide(parts.errorLog, 1).Done(false);
}

// The positions are the tab indexes, from 0 to 7. A page put in front of the error log moves it,
// and the assertion below stops the build until kErrorLogTab is changed too.
constexpr std::array<TabPage, 8> kTabPages = {{
    {"全般", BuildGeneral},
    {"ﾌｫﾝﾄ", BuildFont},
    {"ｷｬﾗｸﾀｰ", BuildCharacters},
    {"ｶｳﾝﾀ", BuildCounters},
    {"ﾛｺﾞ/ﾀｲﾄﾙ画面", BuildScreens},
    {"ｱｲﾃﾑ名", BuildItems},
    {"吉里吉里", BuildEngine},
    {"ｴﾗｰﾛｸﾞ", BuildErrorLog},
}};
// A conversion that logged anything ends on the error log by this index.
static_assert(kTabPages[kErrorLogTab].build == BuildErrorLog);

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const TabPage> TabPages() {
    return kTabPages;
}

}  // namespace talvera
