/*
 * Answers the form's dialogs from queues that the test fills, and records each call as text in
 * requests. A call adds its record first and then, if it needs an answer, takes the oldest one
 * queued for its kind. Nothing is shown on the screen.
 */
#include "form/testing/scripted_dialogs.h"

namespace talvera::testing {

namespace {

// An empty queue stands for a cancelled dialog: the callers pass an empty path, an invalid colour
// or false as the fallback.
template <typename T>
T Take(std::deque<T>& queue, T ifEmpty) {
    if (queue.empty())
        return ifEmpty;
    T answer = queue.front();
    queue.pop_front();
    return answer;
}

}  // namespace

QString ScriptedDialogs::OpenFile(QWidget*, const FileFilter& filter) {
    requests << QStringLiteral("open:") + QString::fromUtf8(filter.descriptionUtf8) + u'|' +
                    QString::fromLatin1(filter.patterns) + u'|' +
                    QString::fromLatin1(filter.defaultSuffix);
    return Take(files, QString());
}

QString ScriptedDialogs::SaveFile(QWidget*, const FileFilter& filter) {
    requests << QStringLiteral("save:") + QString::fromUtf8(filter.descriptionUtf8) + u'|' +
                    QString::fromLatin1(filter.patterns) + u'|' +
                    QString::fromLatin1(filter.defaultSuffix);
    // Shares the files queue with OpenFile, so paths must be queued in the order the dialogs open.
    return Take(files, QString());
}

QString ScriptedDialogs::ChooseFolder(QWidget*, const QString& title) {
    requests << QStringLiteral("folder:") + title;
    return Take(folders, QString());
}

QColor ScriptedDialogs::ChooseColour(QWidget*) {
    requests << QStringLiteral("colour");
    return Take(colours, QColor());
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& text) {
    requests << QStringLiteral("message:") + text;
    // Runs after the message is recorded, so the hook can already find it in requests.
    if (onMessage)
        onMessage();
}

void ScriptedDialogs::ShowWarning(QWidget*, const QString& text) {
    requests << QStringLiteral("warning:") + text;
}

bool ScriptedDialogs::AskYesNo(QWidget*, const QString& text) {
    requests << QStringLiteral("ask:") + text;
    return Take(answers, false);
}

// Keeps the order of the calls and cuts off the prefix; a bare "colour" comes back as an empty
// string and still counts.
QStringList ScriptedDialogs::RequestsOf(const QString& prefix) const {
    QStringList found;
    for (const QString& request : requests) {
        if (request.startsWith(prefix))
            found << request.mid(prefix.size());
    }
    return found;
}

}  // namespace talvera::testing
