#include "form/testing/modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace talvera::testing {

namespace {

QDialog* ActiveModal() {
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

}  // namespace

void WhenModal(std::function<void(QDialog&)> action, int limitMs) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    auto acted = std::make_shared<bool>(false);
    // The application owns the poll: a test that ends before the poll sees its dialog gone
    // leaves it to the application's end rather than leaking it.
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QDialog* dialog = ActiveModal();
        if (dialog && !*acted) {
            *acted = true;
            action(*dialog);
        } else if (timer->elapsed() > limitMs) {
            if (dialog)
                dialog->reject();
            poll->stop();
            poll->deleteLater();
        } else if (*acted && !dialog) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

bool NoModal() {
    return QApplication::activeModalWidget() == nullptr;
}

}  // namespace talvera::testing
