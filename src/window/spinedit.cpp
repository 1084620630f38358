/*
 * A QSpinBox whose validator accepts any run of digits while typing. fixup and valueFromText both
 * pass the text through interpretText, which clamps it to the range. readValue gives that same
 * clamped value from the current text without waiting for the focus to leave.
 */
#include "spinedit.h"

#include <QLineEdit>
#include <algorithm>

SpinEdit::SpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::readValue() const
{
    return interpretText(lineEdit()->text());
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    const QString text = input.trimmed();
    // Empty is Intermediate, so the field can be cleared while typing.
    if (text.isEmpty())
        return QValidator::Intermediate;
    for (const QChar c : text) {
        // Any non-digit, a minus sign included, is refused outright.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QValidator::Invalid;
    }
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // Digits outside the range stay Intermediate, and fixup pulls them in when the focus leaves.
    return ok && n >= minimum() && n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const
{
    input = QString::number(interpretText(input));
}

int SpinEdit::valueFromText(const QString& text) const
{
    return interpretText(text);
}

int SpinEdit::interpretText(const QString& text) const
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok) {
        // Digits too many for a number are still a number beyond the maximum.
        const QString t = text.trimmed();
        const bool allDigits = !t.isEmpty()
            && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        // For example, twenty-five digits overflow toLongLong and give the maximum, while "abc" or
        // an empty text give the minimum.
        return allDigits ? maximum() : minimum();
    }
    // For example, with a range of 0 to 100, "250" gives 100.
    return static_cast<int>(qBound(qlonglong(minimum()), n, qlonglong(maximum())));
}
