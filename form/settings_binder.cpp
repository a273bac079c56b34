#include "form/settings_binder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "form/colour_swatch.h"
#include "form/colour_value.h"
#include "form/number_spin_box.h"
#include "form/qt_text.h"

namespace talvera {

namespace {

// The installed faces whose names code page 932 can hold; the others cannot reach the
// generated files.
std::vector<std::string> InstalledFaces() {
    std::vector<std::string> faces;
    for (const QString& family : QFontDatabase::families()) {
        if (std::optional<std::string> face = FromQt(family))
            faces.push_back(*face);
    }
    return faces;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

SettingsBinder::SettingsBinder(ConversionSettings& settings, talvera::Dialogs& dialogs,
                               QWidget* owner)
    : settings_(settings), dialogs_(dialogs), owner_(owner) {}

bool SettingsBinder::StoreText(const QString& typed, std::string& field) {
    std::optional<std::string> text = FromQt(typed);
    if (!text) {
        dialogs_.ShowMessage(owner_, RefusalMessage(typed));
        return false;
    }
    field = std::move(*text);
    return true;
}

QLineEdit* SettingsBinder::Text(const char* name, TextField field) {
    auto* edit = Named(new QLineEdit, name);
    const auto show = [this, edit, field] { edit->setText(ToQt(settings_.*field)); };
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, field, show](const QString& t) {
        if (!StoreText(t, settings_.*field))
            show();
    });
    OnRefresh(show);
    return edit;
}

NumberSpinBox* SettingsBinder::Number(const char* name, TextField field, int minimum, int maximum) {
    auto* box = Named(new NumberSpinBox(minimum, maximum), name);
    QObject::connect(box, &NumberSpinBox::TextEdited, box,
                     [this, field](const QString& t) { StoreText(t, settings_.*field); });
    OnRefresh([this, box, field] { box->SetText(ToQt(settings_.*field)); });
    return box;
}

QCheckBox* SettingsBinder::Flag(const char* name, const char* captionUtf8, FlagField field,
                                std::function<void(bool)> after) {
    auto* box = Named(new QCheckBox(Qs(captionUtf8)), name);
    const auto apply = [this, field, after](bool on) {
        settings_.*field = on;
        if (after)
            after(on);
    };
    QObject::connect(box, &QCheckBox::clicked, box, apply);
    OnRefresh([this, box, field, apply] {
        box->setChecked(settings_.*field);
        apply(settings_.*field);
    });
    return box;
}

ColourSwatch* SettingsBinder::Colour(const char* name, TextField field) {
    auto* swatch = Named(new ColourSwatch, name);
    QObject::connect(swatch, &QPushButton::clicked, swatch, [this, swatch, field] {
        const QColor chosen = dialogs_.ChooseColour(owner_);
        if (!chosen.isValid())
            return;
        settings_.*field = SettingOfColour(chosen);
        swatch->SetColour(ColourOfSetting(settings_.*field));
    });
    OnRefresh([this, swatch, field] { swatch->SetColour(ColourOfSetting(settings_.*field)); });
    return swatch;
}

QPushButton* SettingsBinder::FilePicker(const char* name, TextField field,
                                        const FileFilter& filter) {
    auto* button = Named(new QPushButton(Qs("参照")), name);
    QObject::connect(button, &QPushButton::clicked, button, [this, field, filter] {
        const QString path = dialogs_.OpenFile(owner_, filter);
        if (!path.isEmpty() && StoreText(path, settings_.*field))
            Refresh();
    });
    return button;
}

QPushButton* SettingsBinder::FolderPicker(const char* name, TextField field) {
    auto* button = Named(new QPushButton(Qs("参照")), name);
    QObject::connect(button, &QPushButton::clicked, button, [this, field] {
        const QString folder = dialogs_.ChooseFolder(owner_, Qs("フォルダの選択"));
        if (!folder.isEmpty() && StoreText(folder, settings_.*field))
            Refresh();
    });
    return button;
}

QComboBox* SettingsBinder::FontFaces(const char* name) {
    settings_.SetFontFaceList(InstalledFaces());
    auto* list = Named(new QComboBox, name);
    for (const std::string& face : settings_.fontFaceList)
        list->addItem(ToQt(face));
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [this](int index) {
        if (index >= 0)
            settings_.SelectFontFace(settings_.fontFaceList.at(index));
    });
    OnRefresh([this, list] {
        const QSignalBlocker quiet(list);
        const auto& faces = settings_.fontFaceList;
        const auto found = settings_.fontFace
                               ? std::find(faces.begin(), faces.end(), *settings_.fontFace)
                               : faces.end();
        list->setCurrentIndex(found == faces.end() ? -1 : int(found - faces.begin()));
    });
    return list;
}

QWidget* SettingsBinder::FontStyle() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(row);
    const char* const captions[] = {"ふち付き", "影付き"};
    const char* const names[] = {"fontStyleEdged", "fontStyleShadowed"};
    for (int style = 0; style < 2; ++style) {
        auto* radio = Named(new QRadioButton(Qs(captions[style])), names[style]);
        group->addButton(radio, style);
        layout->addWidget(radio);
    }
    layout->addStretch();
    QObject::connect(group, &QButtonGroup::idClicked, row,
                     [this](int style) { settings_.fontStyle = style; });
    OnRefresh([this, group] { group->button(settings_.fontStyle == 0 ? 0 : 1)->setChecked(true); });
    return row;
}

void SettingsBinder::OnRefresh(std::function<void()> refresh) {
    refreshes_.push_back(std::move(refresh));
}

void SettingsBinder::Refresh() {
    for (const auto& refresh : refreshes_)
        refresh();
}

}  // namespace talvera
