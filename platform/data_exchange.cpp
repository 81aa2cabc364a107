/*
 * Moves values between a dialog's controls and variables, one way per object: it loads when
 * saveAndValidate is false, and saves and validates when it is true. Each exchange looks its
 * control up by id through Prepare, which records it as the last control. MinMaxInt and MaxChars
 * act on that last control, so each must follow the exchange of the control it checks. After the
 * first failure every later exchange and check does nothing, and only that failure shows a
 * message.
 */
#include "platform/data_exchange.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/dialog_runner.h"
#include "platform/list_boxes.h"
#include "platform/qt_text.h"
#include "platform/template_builder.h"
#include "platform/text_limit.h"

namespace platform {

DataExchange::DataExchange(QWidget& host, bool saveAndValidate) : m_host(host), m_save(saveAndValidate) {}

QString DataExchange::IntegerText()
{
    return QStringLiteral("Please enter an integer.");
}

QString DataExchange::IntegerRangeText(int minimum, int maximum)
{
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum);
}

QString DataExchange::MaxCharsText(int count)
{
    return QStringLiteral("Please enter no more than %1 characters.").arg(count);
}

QWidget* DataExchange::Prepare(int id)
{
    // A failed save stops here, so the variables after the bad field keep their old values.
    if (m_failed)
        return nullptr;
    m_last = FindControl(m_host, id);
    return m_last;
}

void DataExchange::Fail(const QString& message, QWidget* control)
{
    if (m_failed)
        return;
    m_failed = true;
    // A check with no control of its own, such as MinMaxInt, points at the control exchanged last.
    if (!control)
        control = m_last;
    MessageBox(message, MessageIcon::Exclamation);
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
    }
}

void DataExchange::Check(int id, int& value)
{
    auto* box = qobject_cast<QCheckBox*>(Prepare(id));
    if (!box)
        return;
    if (m_save) {
        value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else {
        // Any value other than 1 or 2 loads as unchecked; 2 makes the box tristate before its
        // partial state is set.
        if (value == 2)
            box->setTristate(true);
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void DataExchange::Radio(int firstId, int& index)
{
    if (!Prepare(firstId))
        return;
    QButtonGroup* group = RadioGroup(m_host, firstId);
    if (!group)
        return;
    if (m_save) {
        // checkedId gives -1 when no button is checked, so a save can store -1.
        index = group->checkedId();
        return;
    }
    // An exclusive group keeps one button checked; unchecking them all needs it off.
    group->setExclusive(false);
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* b : buttons)
        b->setChecked(group->id(b) == index);
    group->setExclusive(true);
}

void DataExchange::Text(int id, QString& value)
{
    QWidget* control = Prepare(id);
    if (!control)
        return;
    if (m_save) {
        value = ControlText(control);
        return;
    }
    // A limit from an earlier load must not cut the value; MaxChars sets the next.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        MakeRoomFor(*edit, value);
    SetControlText(control, value);
}

void DataExchange::Text(int id, std::string& value)
{
    QString text = ToQString(value);
    Text(id, text);
    // On load the string is only read; after a failed save it keeps its old value.
    if (m_save && !m_failed)
        value = ToUtf8(text);
}

void DataExchange::Text(int id, int& value)
{
    QWidget* control = Prepare(id);
    if (!control)
        return;
    if (!m_save) {
        SetControlText(control, QString::number(value));
        return;
    }
    bool ok = false;
    // Surrounding spaces are trimmed and the rest is read as decimal: " 42 " saves 42, while "4x",
    // "0x10" or a number beyond int fails and leaves value unchanged.
    const int parsed = ControlText(control).trimmed().toInt(&ok, 10);
    if (!ok) {
        Fail(IntegerText());
        return;
    }
    value = parsed;
}

void DataExchange::ListIndex(int id, int& index)
{
    auto* list = qobject_cast<QListWidget*>(Prepare(id));
    if (!list)
        return;
    if (m_save)
        index = list->selectedItems().isEmpty() ? -1 : list->currentRow();
    else
        SetCurSel(*list, index);
}

void DataExchange::ComboIndex(int id, int& index)
{
    auto* combo = qobject_cast<QComboBox*>(Prepare(id));
    if (!combo)
        return;
    if (m_save)
        index = combo->currentIndex();
    else
        SetCurSel(*combo, index);
}

void DataExchange::Scroll(int id, int& position)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Prepare(id));
    if (!bar)
        return;
    if (m_save) {
        position = bar->value();
    } else {
        // Blocks valueChanged so that setting the loaded position does not run the dialog's scroll
        // handlers.
        const QSignalBlocker blocker(bar);
        bar->setValue(position);
    }
}

void DataExchange::MinMaxInt(int value, int minimum, int maximum)
{
    if (m_failed || !m_save)
        return;
    // The bounds are inclusive: with 1 and 10, 0 or 11 fails and 10 passes.
    if (value < minimum || value > maximum)
        Fail(IntegerRangeText(minimum, maximum));
}

void DataExchange::MaxChars(const QString& value, int count)
{
    if (m_failed)
        return;
    if (!m_save) {
        // Limits typing only: a longer text already there stays whole, to be
        // refused when saved, rather than cut short unseen.
        if (auto* edit = qobject_cast<QLineEdit*>(m_last))
            LimitChars(*edit, count);
        return;
    }
    if (CharCount(value) > count)
        Fail(MaxCharsText(count));
}

void DataExchange::MaxChars(const std::string& value, int count)
{
    // The text is converted to QString first, so the count is taken on the converted text.
    MaxChars(ToQString(value), count);
}

}  // namespace platform
