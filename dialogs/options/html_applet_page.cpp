/*
 * Property page for the HTML applet output options: font, reduced scale with a left margin, row
 * separation, saving all pages, shrinking to A4, and the text and background colours. It edits a
 * ports::HtmlOptions the caller owns, held by reference. The check boxes and the font radio group
 * go through DoDataExchange, while the sliders and colour buttons write their fields directly in
 * their handlers. BindControls wires each control to a handler that marks the page modified.
 * OnInitDialog brings stored values into range before showing them and sets which controls start
 * enabled.
 */
#include "dialogs/options/html_applet_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "dialogs/options/options_templates.h"
#include "platform/colour_dialog.h"
#include "platform/qt_colour.h"
#include "platform/template_builder.h"

namespace dialogs {

namespace {

// The left-margin slider runs from 0 to 80 and the row-separation slider from 0 to 12. A stored
// row separation outside its range falls back to 2.
constexpr int kMaxLeftMargin = 80;
constexpr int kMaxRowSeparation = 12;
constexpr int kDefaultRowSeparation = 2;

// Builds a style-sheet colour from a COLORREF through its QColor components, for example rgb(255,
// 0, 0).
QString StyleSheetColour(COLORREF c)
{
    const QColor q = platform::toQColor(c);
    return QStringLiteral("rgb(%1, %2, %3)").arg(q.red()).arg(q.green()).arg(q.blue());
}

}  // namespace

HtmlAppletPage::HtmlAppletPage(ports::HtmlOptions& values, QWidget* parent)
    : PropertyPage(kHtmlAppletTemplate, parent), m_values(values)
{
}

void HtmlAppletPage::BindControls()
{
    // Font radios and these check boxes only mark the page modified, because their values are read
    // back through DoDataExchange.
    for (int control : {id::kAppletHelvetica, id::kAppletTimesRoman, id::kAppletCourier})
        connect(Control<QRadioButton>(control), &QRadioButton::clicked, this, [this] { SetModified(true); });
    for (int control : {id::kSaveAllPages, id::kShrinkToA4})
        connect(Control<QCheckBox>(control), &QCheckBox::clicked, this, [this] { SetModified(true); });
    // Reduced scale has its own handler because it also enables or disables the margin controls.
    connect(Control<QCheckBox>(id::kReducedScale), &QCheckBox::clicked, this, [this] { OnReducedScale(); });
    // Each colour button passes a reference to its own field, so OnChooseColour writes the chosen
    // colour straight into the options.
    connect(Control<QPushButton>(id::kTextColour), &QPushButton::clicked, this,
            [this] { OnChooseColour(m_values.text); });
    connect(Control<QPushButton>(id::kBackgroundColour), &QPushButton::clicked, this,
            [this] { OnChooseColour(m_values.background); });
    connect(Control<QPushButton>(id::kDefaultColours), &QPushButton::clicked, this, [this] { OnDefaultColours(); });
    connect(Control<QSlider>(id::kLeftMargin), &QSlider::valueChanged, this, [this](int p) { OnLeftMargin(p); });
    connect(Control<QSlider>(id::kRowSeparation), &QSlider::valueChanged, this, [this](int p) { OnRowSeparation(p); });
}

void HtmlAppletPage::DoDataExchange(platform::DataExchange& dx)
{
    dx.Radio(id::kAppletHelvetica, m_values.appletFont);
    dx.Check(id::kReducedScale, m_values.reducedScale);
    dx.Check(id::kSaveAllPages, m_values.saveAllPages);
    dx.Check(id::kShrinkToA4, m_values.shrinkToA4);
}

bool HtmlAppletPage::OnInitDialog()
{
    PropertyPage::OnInitDialog();

    // An out-of-range margin is reset to 0 before the slider sees it, so the slider and the stored
    // value agree.
    if (m_values.leftMargin < 0 || m_values.leftMargin > kMaxLeftMargin)
        m_values.leftMargin = 0;
    auto* margin = Control<QSlider>(id::kLeftMargin);
    {
        // Blocking signals stops setRange and setValue from firing valueChanged, which would run
        // OnLeftMargin and mark the page modified before the user touched anything.
        const QSignalBlocker blocker(margin);
        margin->setRange(0, kMaxLeftMargin);
        margin->setValue(m_values.leftMargin);
    }
    // The value label is filled here because the blocked signal did not reach OnLeftMargin, which
    // would otherwise set it.
    platform::SetControlText(Control(id::kLeftMarginValue), QString::number(margin->value()));
    platform::SetControlText(Control(id::kLeftMarginLow), QStringLiteral("0"));
    platform::SetControlText(Control(id::kLeftMarginHigh), QString::number(kMaxLeftMargin));

    if (m_values.rowSeparation < 0 || m_values.rowSeparation > kMaxRowSeparation)
        m_values.rowSeparation = kDefaultRowSeparation;
    auto* rows = Control<QSlider>(id::kRowSeparation);
    {
        // As with the margin slider, blocking keeps initial setup from reaching OnRowSeparation.
        const QSignalBlocker blocker(rows);
        rows->setRange(0, kMaxRowSeparation);
        // The lowest value stands at the top, beside its label.
        rows->setInvertedAppearance(true);
        rows->setValue(m_values.rowSeparation);
    }
    platform::SetControlText(Control(id::kRowSeparationValue), QString::number(rows->value()));
    platform::SetControlText(Control(id::kRowSeparationLow), QStringLiteral("0"));
    platform::SetControlText(Control(id::kRowSeparationHigh), QString::number(kMaxRowSeparation));

    // Enabled state follows the stored flag, so a page opened with reduced scale off shows its
    // margin controls greyed.
    EnableReducedScaleControls(m_values.reducedScale != 0);
    ShowColours();
    return true;
}

void HtmlAppletPage::EnableReducedScaleControls(bool enable)
{
    // The row separation applies at any scale and stays usable.
    for (int control : {id::kReducedScaleGroup, id::kLeftMarginLow, id::kLeftMarginHigh, id::kLeftMarginValue,
                        id::kLeftMarginCaption, id::kChordFrameWidth, id::kLeftMargin})
        EnableControl(control, enable);
}

void HtmlAppletPage::OnReducedScale()
{
    // The box is read directly rather than waiting for DoDataExchange, so the dependent controls
    // follow at once.
    m_values.reducedScale = Control<QCheckBox>(id::kReducedScale)->isChecked() ? 1 : 0;
    EnableReducedScaleControls(m_values.reducedScale != 0);
    SetModified(true);
}

void HtmlAppletPage::OnLeftMargin(int position)
{
    // Runs for every slider change, so the stored value and its label stay in step while dragging.
    m_values.leftMargin = position;
    platform::SetControlText(Control(id::kLeftMarginValue), QString::number(position));
    SetModified(true);
}

void HtmlAppletPage::OnRowSeparation(int position)
{
    m_values.rowSeparation = position;
    platform::SetControlText(Control(id::kRowSeparationValue), QString::number(position));
    SetModified(true);
}

void HtmlAppletPage::OnChooseColour(COLORREF& colour)
{
    // Only a returned colour is applied. An empty result leaves the colour, the preview and the
    // modified flag untouched.
    if (const auto chosen = platform::ChooseColour(colour, this)) {
        colour = *chosen;
        ShowColours();
        SetModified(true);
    }
}

void HtmlAppletPage::OnDefaultColours()
{
    // Both colours are reset together, and the preview is refreshed to match.
    m_values.text = kDefaultText;
    m_values.background = kDefaultBackground;
    ShowColours();
    SetModified(true);
}

void HtmlAppletPage::ShowColours()
{
    // The colours are previewed on the colour group's title: the text colour as its foreground and
    // the background colour behind it.
    Control(id::kColourGroup)
        ->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; background-color: %2; }")
                            .arg(StyleSheetColour(m_values.text), StyleSheetColour(m_values.background)));
    update();
}

}  // namespace dialogs
