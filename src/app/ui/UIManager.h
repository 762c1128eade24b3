#pragma once

#include "engine/Callback.h"
#include "engine/Math.h"
#include "engine/Shared.h"
#include "engine/motion/Tween.h"
#include "framework/Manager.h"

namespace tricklet {

class LoadingPanel;

/// The screen's measures, and the loading screen.
class UIManager : public Kestrel::Manager {
public:
    static UIManager& I() { return Shared<UIManager>(); }

    /// The reference canvas.
    static constexpr int TextureWidth = 1080, TextureHeight = 1920;

    /// In pixels.
    Vec2 ScreenSize() const;
    /// The screen's diagonal in pixels.
    float ScreenExtent() const { return ScreenSize().Length(); }
    /// In canvas units: the smallest canvas of the screen's shape that holds the reference.
    Vec2 CanvasSize() const;

    /// The room between the header and the banner, in canvas units.
    struct PopUpArea {
        float height = 0;
        /// Its middle, from the middle of the screen.
        float anchorY = 0;
    };
    PopUpArea RefreshPopUpHeight() const;

    void ShowLoading();
    /// From 0 to 1. The bar's last tenth is left to `EndLoading`.
    void SetLoadingProcess(float value);
    /// Runs the bar up, calls `action` and closes the loading screen. When that is gone already, there
    /// is only `action` left to do.
    void EndLoading(Callback<> action = {});
    /// Closes it at once.
    void CloseLoading();
    /// Whether the loading screen is up.
    bool IsLoading() const;

    /// Makes every screen that shows the number of tips read it again.
    void RefreshTips() const;

private:
    Ref<LoadingPanel> loadingPanel_;
    Tween loadTweener_;
    /// The loading screen accepts progress.
    bool loadingShow_ = false;
};

}  // namespace tricklet
