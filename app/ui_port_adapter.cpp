#include "app/ui_port_adapter.h"

#include "app/main_frame.h"

void CFrameUiPort::MessageBox(const std::string& text, ports::MessageIcon icon)
{
    m_frame.ShowMessageBox(text, icon);
}

int CFrameUiPort::ChoiceBox(const std::string& text, ports::MessageIcon icon, const std::vector<std::string>& buttons,
                            int escape)
{
    return m_frame.AskMessageBox(text, icon, buttons, escape);
}

bool CFrameUiPort::HasStatusBar() const
{
    return m_frame.m_wndStatusBar != nullptr;
}

void CFrameUiPort::SetStatusPane(int pane, const std::string& text)
{
    m_frame.SetStatusPane(pane, text);
}

void CFrameUiPort::SetTitle(const std::string& title)
{
    m_frame.SetTitleText(title);
}

void CFrameUiPort::SetSizeCombo(int chordsPerRow)
{
    m_frame.SelectSizeCombo(chordsPerRow);
}

void CFrameUiPort::UpdateAllViews()
{
    m_frame.UpdateAllViews();
}

void CFrameUiPort::RefreshCommandStates()
{
    m_frame.Commands().RequestRefresh();
}
