/*
 * Declares the adapter through which the document's UiPort reaches the main frame.
 */
#pragma once
#include "document/ports.h"

class CMainFrame;

// The document's window side, on the main frame.
class UiPortAdapter final : public ports::UiPort {
public:
    explicit UiPortAdapter(CMainFrame& frame) : m_frame(frame) {}

    void MessageBox(const std::string& text, ports::MessageIcon icon) override;
    int ChoiceBox(const std::string& text, ports::MessageIcon icon, const std::vector<std::string>& buttons,
                  int escape) override;
    bool HasStatusBar() const override;
    void SetStatusPane(int pane, const std::string& text) override;
    void SetTitle(const std::string& title) override;
    void SetSizeCombo(int chordsPerRow) override;
    void UpdateAllViews() override;
    void RefreshCommandStates() override;

private:
    // Held by reference, so the frame must outlive the adapter, and the adapter cannot be
    // default-constructed or pointed at another frame.
    CMainFrame& m_frame;
};
