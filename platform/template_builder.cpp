/*
 * Builds live Qt widgets from a dialog template and finds them again afterwards. Build sets the
 * template's font on the host, derives base units from that font's metrics and converts each
 * control's template rectangle to pixels; controls are made in template order, named by their id,
 * then linked: consecutive radio buttons share a button group, an auto-buddy up-down attaches to
 * the edit made just before it, and mnemonic labels gain a focus buddy. FindControl, RadioGroup
 * and the text helpers rely on those object names and on the contents widget recorded by
 * SetTemplateContents.
 */
#include "platform/template_builder.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

#include "engine/muldiv.h"
#include "platform/dialog_keys.h"
#include "platform/dialog_scroll_bar.h"
#include "platform/list_boxes.h"
#include "platform/notify_label.h"
#include "platform/up_down.h"

namespace platform {

namespace {

const char* const kRadioGroupPrefix = "radio group ";
const char* const kContentsProperty = "template contents";

Qt::Alignment TextAlignment(unsigned s)
{
    // Centre wins over right when both bits are set; anything not vertically centred is
    // top-aligned.
    Qt::Alignment a = s & style::kCenter ? Qt::AlignHCenter : s & style::kRight ? Qt::AlignRight : Qt::AlignLeft;
    a |= s & style::kVCenter ? Qt::AlignVCenter : Qt::AlignTop;
    return a;
}

// Never returns null: a custom control whose factory is empty or yields nothing, and any unlisted
// kind, becomes a plain QWidget; every result has host as its parent.
QWidget* MakeControl(const ControlTemplate& c, QWidget& host, const TemplateBuilder::CustomFactory& custom)
{
    const QString text = QString::fromUtf8(c.text);
    const bool vertical = c.style & style::kVertical;
    switch (c.kind) {
    case ControlKind::Label: {
        QLabel* label = c.style & style::kNotify ? new NotifyLabel(text, &host) : new QLabel(text, &host);
        label->setAlignment(TextAlignment(c.style));
        label->setWordWrap(c.style & style::kWrap);
        if (c.style & style::kSunken)
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        return label;
    }
    case ControlKind::Frame: {
        auto* frame = new QFrame(&host);
        frame->setFrameStyle(c.style & style::kSunken ? (QFrame::StyledPanel | QFrame::Sunken)
                                                      : (QFrame::Box | QFrame::Plain));
        return frame;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(&host);
        picture->setAlignment(Qt::AlignCenter);
        return picture;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, &host);
        edit->setReadOnly(c.style & style::kReadOnly);
        edit->setAlignment((c.style & style::kCenter  ? Qt::AlignHCenter
                            : c.style & style::kRight ? Qt::AlignRight
                                                      : Qt::AlignLeft)
                           | Qt::AlignVCenter);
        return edit;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, &host);
        button->setDefault(c.style & style::kDefault);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(text, &host);
    case ControlKind::RadioButton: return new QRadioButton(text, &host);
    case ControlKind::GroupBox: return new QGroupBox(text, &host);
    case ControlKind::ListBox: {
        auto* list = new ListBox(&host);
        list->setProperty("sorted", bool(c.style & style::kSorted));
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return list;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(&host);
        combo->setProperty("sorted", bool(c.style & style::kSorted));
        return combo;
    }
    case ControlKind::ScrollBar: {
        auto* bar = new DialogScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, &host);
        TakeKeys(*bar);
        return bar;
    }
    case ControlKind::Slider: {
        auto* slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, &host);
        TakeKeys(*slider);
        return slider;
    }
    case ControlKind::UpDown: return new UpDown(&host);
    case ControlKind::Custom:
        if (custom) {
            if (QWidget* w = custom(c, &host)) {
                w->setParent(&host);
                return w;
            }
        }
        return new QWidget(&host);
    }
    return new QWidget(&host);
}

}  // namespace

QFont TemplateBuilder::TemplateFont(const DialogTemplate& dialog)
{
    QFont font(QString::fromUtf8(dialog.fontFace), dialog.pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

BaseUnits TemplateBuilder::BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int advance =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average width of the 52 letters, rounded: advance/26 is twice the average, and (n + 1) / 2
    // halves it rounding up. E.g. an advance of 312 gives 12, then 6.
    return {(advance / 26 + 1) / 2, metrics.height()};
}

QRect TemplateBuilder::ToPixels(const BaseUnits& u, int x, int y, int w, int h)
{
    // Horizontal template units are quarters of the base width and vertical ones eighths of the
    // base height.
    const int left = engine::MulDiv(x, u.x, 4);
    const int top = engine::MulDiv(y, u.y, 8);
    const int right = engine::MulDiv(x + w, u.x, 4);
    const int bottom = engine::MulDiv(y + h, u.y, 8);
    // Edges are converted separately and then subtracted, so controls that touch in the template
    // touch in pixels. E.g. base width 6, x 10, w 50: left 15, right 90, width 75.
    return QRect(left, top, right - left, bottom - top);
}

QSize TemplateBuilder::DialogSize(const DialogTemplate& dialog)
{
    return ToPixels(BaseUnitsOf(TemplateFont(dialog)), 0, 0, dialog.width, dialog.height).size();
}

void TemplateBuilder::Build(QWidget& host, const DialogTemplate& dialog, const CustomFactory& custom)
{
    const QFont font = TemplateFont(dialog);
    host.setFont(font);
    const BaseUnits units = BaseUnitsOf(font);

    std::vector<QWidget*> made;
    std::vector<QLabel*> mnemonicLabels;
    std::vector<QGroupBox*> groupBoxes;
    QButtonGroup* radios = nullptr;
    std::vector<QButtonGroup*> radioGroups;

    for (const ControlTemplate& c : dialog.controls) {
        QWidget* w = MakeControl(c, host, custom);
        // A negative id leaves the widget unnamed, so FindControl cannot reach it.
        if (c.id >= 0)
            w->setObjectName(QString::number(c.id));
        QRect r = ToPixels(units, c.x, c.y, c.w, c.h);
        if (c.kind == ControlKind::ComboBox)
            r.setHeight(w->sizeHint().height());  // a template's combo height counts the open list
        w->setGeometry(r);

        // A kGroup control closes the current radio group, so the next radio starts a new one;
        // other controls between radios do not close it.
        if (c.style & style::kGroup)
            radios = nullptr;
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (!radios) {
                radios = new QButtonGroup(&host);
                // Named after the first radio's id, which is what RadioGroup looks up; button ids
                // count from 0 in template order.
                radios->setObjectName(kRadioGroupPrefix + QString::number(c.id));
                radioGroups.push_back(radios);
            }
            radios->addButton(radio, static_cast<int>(radios->buttons().size()));
        }
        // Only when the up-down directly follows an edit in the template: the edit gives up the
        // up-down's template width, and the up-down takes that space at the edit's right edge with
        // the edit's height.
        if (auto* updown = qobject_cast<UpDown*>(w); updown && (c.style & style::kAutoBuddy) && !made.empty()) {
            if (auto* edit = qobject_cast<QLineEdit*>(made.back())) {
                updown->setBuddy(edit);
                QRect e = edit->geometry();
                e.setWidth(e.width() - r.width());
                edit->setGeometry(e);
                updown->setGeometry(e.right() + 1, e.top(), r.width(), e.height());
            }
        }
        // Only labels made from Label controls whose text holds an ampersand; pictures are QLabels
        // too but are skipped.
        if (auto* label = qobject_cast<QLabel*>(w);
            label && c.kind == ControlKind::Label && QString::fromUtf8(c.text).contains(QLatin1Char('&')))
            mnemonicLabels.push_back(label);
        if (auto* box = qobject_cast<QGroupBox*>(w))
            groupBoxes.push_back(box);

        // Explicitly, since a page is built while its sheet may already show.
        w->setHidden(c.style & style::kHidden);
        // A control is only ever disabled here, never explicitly enabled.
        if (c.style & style::kDisabled)
            w->setEnabled(false);
        made.push_back(w);
    }

    // A label's mnemonic moves the focus to the control that follows it.
    for (QLabel* label : mnemonicLabels) {
        // The buddy is the first later control in template order that accepts focus.
        auto it = std::find(made.begin(), made.end(), label);
        QWidget* buddy = nullptr;
        for (++it; it != made.end() && !buddy; ++it) {
            if ((*it)->focusPolicy() != Qt::NoFocus)
                buddy = *it;
        }
        // With no buddy, each single & is dropped so no dead mnemonic shows; in &&, only the
        // second & matches, leaving one literal ampersand.
        if (buddy)
            label->setBuddy(buddy);
        else
            label->setText(label->text().remove(QRegularExpression(QStringLiteral("&(?!&)"))));
    }
    // Group boxes frame the controls drawn over them.
    for (QGroupBox* box : groupBoxes)
        box->lower();
    // Radio groups are handed to KeepTabStopOnChecked only after every control exists.
    for (QButtonGroup* group : radioGroups)
        KeepTabStopOnChecked(*group);
}

QWidget* FindControl(const QWidget& host, int id)
{
    const QString name = QString::number(id);
    // Only direct children are searched, so a control nested inside another widget is not found by
    // id.
    if (QWidget* control = host.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        return control;
    // Falls back to the contents widget recorded by SetTemplateContents; null if neither holds the
    // id.
    if (auto* contents = qobject_cast<QWidget*>(host.property(kContentsProperty).value<QObject*>()))
        return contents->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    return nullptr;
}

void SetTemplateContents(QWidget& host, QWidget& contents)
{
    // Stored as a plain QObject pointer property, so the host does not own the contents through
    // it.
    host.setProperty(kContentsProperty, QVariant::fromValue(static_cast<QObject*>(&contents)));
}

QButtonGroup* RadioGroup(const QWidget& host, int firstId)
{
    return host.findChild<QButtonGroup*>(kRadioGroupPrefix + QString::number(firstId), Qt::FindDirectChildrenOnly);
}

// Checked in this order, with a combo box reading its current entry; any other widget reads its
// window title, and null gives an empty string.
QString ControlText(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return control ? control->windowTitle() : QString();
}

// Same order as ControlText but with no combo-box case, so a combo box reaches the window-title
// branch; null is ignored.
void SetControlText(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
    else if (control)
        control->setWindowTitle(text);
}

}  // namespace platform
