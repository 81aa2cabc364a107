/*
 * Forwards each UiPort call unchanged to the main frame it was given, adding no state or checks of
 * its own.
 */
#include "app/ui_port_adapter.h"

#include "app/main_frame.h"

void UiPortAdapter::MessageBox(const std::string& text, ports::MessageIcon icon)
{
    m_frame.ShowMessageBox(text, icon);
}

int UiPortAdapter::ChoiceBox(const std::string& text, ports::MessageIcon icon, const std::vector<std::string>& buttons,
                             int escape)
{
    return m_frame.AskMessageBox(text, icon, buttons, escape);
}

bool UiPortAdapter::HasStatusBar() const
{
    // True when the frame's status-bar pointer is set; the adapter never creates or clears it.
    return m_frame.m_wndStatusBar != nullptr;
}

void UiPortAdapter::SetStatusPane(int pane, const std::string& text)
{
    m_frame.SetStatusPane(pane, text);
}

void UiPortAdapter::SetTitle(const std::string& title)
{
    m_frame.SetTitleText(title);
}

void UiPortAdapter::SetSizeCombo(int chordsPerRow)
{
    m_frame.SelectSizeCombo(chordsPerRow);
}

void UiPortAdapter::UpdateAllViews()
{
    m_frame.UpdateAllViews();
}

void UiPortAdapter::RefreshCommandStates()
{
    // Command states are refreshed through the frame's Commands object, not through the frame
    // itself.
    m_frame.Commands().RequestRefresh();
}
