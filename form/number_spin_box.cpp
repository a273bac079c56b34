#include "form/number_spin_box.h"

#include <QLineEdit>
#include <algorithm>

namespace talvera {

NumberSpinBox::NumberSpinBox(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    // Room for one digit more than the range needs: typed values may go beyond it.
    const QString widest = QString::number(maximum) + QStringLiteral("0");
    setMinimumWidth(fontMetrics().horizontalAdvance(widest) + 32);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberSpinBox::TextEdited);
}

void NumberSpinBox::SetText(const QString& text) {
    lineEdit()->setText(text);
    update();
}

std::optional<int> NumberSpinBox::Value() const {
    bool ok = false;
    const int value = text().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void NumberSpinBox::stepBy(int steps) {
    // A text that holds no usable number steps up to the bottom of the range, down to its top.
    const int start = Value().value_or(steps > 0 ? minimum_ - 1 : maximum_ + 1);
    const long long target = static_cast<long long>(start) + steps;
    const int next = static_cast<int>(std::clamp<long long>(target, minimum_, maximum_));
    lineEdit()->setText(QString::number(next));
    emit TextEdited(text());
}

QValidator::State NumberSpinBox::validate(QString& input, int&) const {
    const bool digitsOnly =
        std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digitsOnly ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled NumberSpinBox::stepEnabled() const {
    const std::optional<int> value = Value();
    if (!value)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*value < maximum_)
        enabled |= StepUpEnabled;
    if (*value > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

}  // namespace talvera
