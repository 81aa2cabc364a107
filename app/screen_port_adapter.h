#pragma once
#include <functional>

#include "document/ports.h"
#include "document/screen_metrics.h"

class ScreenInfo;

// The screen as the status line sees it: resolution class and desktop size
// in device pixels, read once; nothing while there is no view.
class ScreenPortAdapter final : public ports::ScreenPort {
public:
    ScreenPortAdapter(const ScreenInfo& screen, std::function<bool()> hasView);

    std::optional<ports::DisplayMetrics> ViewDisplayMetrics() const override;

private:
    std::function<bool()> m_hasView;
    mutable CDpiHelper m_dpi;
};

namespace app {

// The screen's width over its height kept to two decimals, the quotient in
// single precision; 1.0 unless both sizes are known.
double AspectRatio(int widthMm, int heightMm);

}  // namespace app
