#pragma once
#include <optional>

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QTimer>

#include "document/persistent_settings.h"

class SettingsStore;
class QStatusBar;
class QToolBar;

// The main window's base: it holds every program setting, loads them and the
// window placement at the first activation and saves them when asked at close.
class CPersistentFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CPersistentFrame(SettingsStore& store, QWidget* parent = nullptr);
    ~CPersistentFrame() override;

    // The first call loads the settings, places the window and shows it as it
    // was left; later calls only show it.
    virtual void ActivateFrame();
    bool IsFirstActivate() const { return m_bFirstActivate; }

    // Writes every setting and the window placement; nothing when they were
    // never loaded.
    virtual void SaveFrameSettings();

    // The window is fitted into its frame once the window manager has left
    // the frame alone this long: a window it is still restoring, which
    // openbox animates, goes astray when moved.
    static constexpr int kFrameQuietMs = 250;
    // After the fit the window manager may still change the frame, as a
    // restored maximised window's turns into a normal one's; till then the
    // window keeps the outer rectangle it was given.
    static constexpr int kFrameSettleMs = 1000;

    // True once the window, shown normal, has its rectangle in the window
    // manager's frame and is no longer fitted; never without a frame.
    bool IsPlacementSettled() const { return m_bPlacementSettled; }

    // The settings block, read and changed by the rest of the program.
    PersistentSettings m_settings;

protected:
    bool event(QEvent* event) override;
    SettingsStore& Store() { return m_store; }
    // The bars whose visibility is stored; either may be null.
    virtual QToolBar* PersistentToolBar() const { return nullptr; }
    virtual QStatusBar* PersistentStatusBar() const { return nullptr; }

private:
    void ApplyPlacement(const WindowPlacement& placement);
    // The outer rectangle the stored one is restored to on the screens there
    // are, for a title bar of this height.
    QRect PlaceOnScreens(int titleBarHeight) const;
    // The frame's top, or an estimate before there is a frame.
    int TitleBarHeight() const;
    WindowPlacement CurrentPlacement() const;
    // The normal rectangle with its frame.
    QRect NormalOuterRect() const;
    // The window manager's frame around the window: none until it has framed
    // the window, and none at all without a window manager.
    QMargins FrameMargins() const;
    // Gives the window the outer rectangle, frame included, with the frame
    // as far as it is known.
    void PlaceFrame(const QRect& outer);
    // Notes the frame of the normal window once it is there and, while the
    // window waits for its frame, fits it in when the frame is left alone.
    void TrackFrame(bool firstShow);
    // Gives the window the outer rectangle it waits for, in the frame it has.
    void FitIntoFrame();

    SettingsStore& m_store;
    bool m_bFirstActivate = true;
    bool m_bShown = false;
    bool m_bPlacementSettled = false;
    WindowRect m_storedOuter;             // the rectangle the settings hold
    std::optional<QRect> m_pendingOuter;  // placed before the frame was known
    QTimer m_frameQuiet;                  // the frame has been left alone
    QTimer m_frameSettle;                 // ends the wait for the frame
    QMargins m_placedMargins;             // the frame the placement counted with
    QMargins m_normalMargins;             // the frame last seen around the normal window
};
