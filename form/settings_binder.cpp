/*
 * Builds form widgets that are each tied to one field of the shared settings. A user's edit is
 * written to the field at once, through StoreText where the text must first convert to code page
 * 932. The other direction is a list of refresh functions, which Refresh runs to bring the widgets
 * in line after the settings changed by another way, such as a file picker. The handlers hold the
 * binder's own pointer, so the binder, the settings and the dialogs must outlive the use of the
 * widgets.
 */
#include "form/settings_binder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <memory>

#include "form/colour_swatch.h"
#include "form/colour_value.h"
#include "form/font_face_list.h"
#include "form/number_spin_box.h"
#include "form/qt_text.h"

namespace talvera {

namespace {

// Hands back the same widget with its own type, so that creating and naming fit in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

SettingsBinder::SettingsBinder(ConversionSettings& settings, talvera::Dialogs& dialogs,
                               QWidget* owner)
    : settings_(settings), dialogs_(dialogs), owner_(owner) {}

// On text that cannot be converted, shows the refusal and leaves the field untouched.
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
    // textEdited comes only from the user's typing, so the setText in show does not lead back
    // here. After a refusal, show puts the last stored text back into the box.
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
    // Shared by the click and the refresh: setChecked does not emit clicked, so without the
    // explicit call the after function would miss a change made by Refresh.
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
        // An invalid colour means that none was chosen, and the setting stays.
        if (!chosen.isValid())
            return;
        settings_.*field = SettingOfColour(chosen);
        // Shows the colour as read back from the stored setting, just as a refresh would.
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
        // The picker has no display of its own; refreshing everything updates the widget bound to
        // the same field.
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

// The face of the settings is always an entry of the list; the settings keep no list of
// their own, so that a settings file may name any face (FontFaceList).
QComboBox* SettingsBinder::FontFaces(const char* name) {
    auto* list = Named(new QComboBox, name);
    // Shared by both handlers below. The combo box must keep the same order as this list, since an
    // index into one is used in the other.
    auto faces = std::make_shared<FontFaceList>(FontFaceList::Installed());
    for (const std::string& face : faces->Faces())
        list->addItem(ToQt(face));
    // Connected only after the list is filled: the first entry added to an empty combo box becomes
    // current, which would overwrite the face in the settings.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [this, faces](int index) {
        if (index >= 0)
            settings_.fontFace = faces->Faces().at(index);
    });
    OnRefresh([this, list, faces] {
        // Inserting and selecting entries would otherwise emit currentIndexChanged and write to
        // the settings in the middle of a refresh.
        const QSignalBlocker quiet(list);
        if (!settings_.fontFace) {
            list->setCurrentIndex(-1);
            return;
        }
        const std::size_t offered = faces->Faces().size();
        const int index = faces->Offer(*settings_.fontFace);
        // A grown list means the face was new, so it goes into the combo box at the same index; a
        // known face is only selected.
        if (faces->Faces().size() != offered)
            list->insertItem(index, ToQt(*settings_.fontFace));
        list->setCurrentIndex(index);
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
    // The button's id is the stored value, 0 or 1. Only clicks arrive here, not the setChecked
    // below.
    QObject::connect(group, &QButtonGroup::idClicked, row,
                     [this](int style) { settings_.fontStyle = style; });
    // A value other than 0 shows as the second style, and the setting itself is not changed by
    // that.
    OnRefresh([this, group] { group->button(settings_.fontStyle == 0 ? 0 : 1)->setChecked(true); });
    return row;
}

void SettingsBinder::OnRefresh(std::function<void()> refresh) {
    refreshes_.push_back(std::move(refresh));
}

// Runs in the order in which the widgets were made.
void SettingsBinder::Refresh() {
    for (const auto& refresh : refreshes_)
        refresh();
}

}  // namespace talvera
