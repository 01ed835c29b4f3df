#include "tools/channelspinbox.h"

#include <QLineEdit>

#include <algorithm>

namespace varnel::gui {

namespace {

bool AllDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

TChannelSpinBox::TChannelSpinBox(QWidget* parent) : QSpinBox(parent)
{
    connect(this, &QAbstractSpinBox::editingFinished, this, &TChannelSpinBox::ShowCountedValue);
}

QValidator::State TChannelSpinBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state == QValidator::Invalid && AllDigits(text)) return QValidator::Acceptable;
    return state;
}

int TChannelSpinBox::valueFromText(const QString& text) const
{
    if (!AllDigits(text)) return QSpinBox::valueFromText(text);
    // At most a few characters: the number always fits.
    return std::clamp(text.toInt(), minimum(), maximum());
}

void TChannelSpinBox::ShowCountedValue()
{
    // Only the text changes: the value is the counted one already, so no change event is
    // raised for it.
    const QString counted = textFromValue(value());
    if (lineEdit()->text() != counted) lineEdit()->setText(counted);
}

}  // namespace varnel::gui
