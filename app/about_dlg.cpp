/*
 * Supplies the version strings and a small modal dialog that shows them beside the program's icon.
 * VersionText puts the program's name before VersionNumber, and the constructor shows the result
 * in a label. The labels and the button are children of the dialog, so Qt deletes them with it.
 */
#include "app/about_dlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "form/qt_text.h"
#include "talvera_version.h"

namespace talvera {

QString VersionNumber() {
    // The length is passed along, so the conversion does not look for a terminating zero.
    return QString::fromUtf8(kTalveraVersion.data(),
                             static_cast<qsizetype>(kTalveraVersion.size()));
}

QString VersionText() {
    return QStringLiteral("Talvera version ") + VersionNumber();
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(Qs("バージョン情報"));
    setModal(true);
    auto* icon = new QLabel(this);
    const QIcon programIcon = QApplication::windowIcon();
    // Without an application icon the style's information icon fills the place.
    icon->setPixmap((programIcon.isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                                          : programIcon)
                        .pixmap(32, 32));
    auto* version = new QLabel(VersionText(), this);
    version->setObjectName(QStringLiteral("version"));
    auto* copyright = new QLabel(Qs("Copyright (C) Talvera の開発者たち"), this);
    copyright->setObjectName(QStringLiteral("copyright"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // The icon spans both text rows, and column 1 alone stretches, so extra width goes to the
    // texts.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(version, 0, 1);
    grid->addWidget(copyright, 1, 1);
    grid->addWidget(ok, 0, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(16);
}

}  // namespace talvera
