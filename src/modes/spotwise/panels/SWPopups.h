#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/MonoBase.h"
#include "framework/panels/StockPanels.h"

namespace tricklet::Spotwise {

/// The button that offers a tip for a rewarded video, and shows whether one is ready.
///
/// Fields: "keyBgImg" (its face), "waitText" (shown while no video is ready), "keyStyle3" (while one is).
class SWGetTipBtn : public Kestrel::MonoBase {
public:
    void Bind(Fields& f) override;
    /// Starts following whether a video is ready.
    void InitStyle();
    void UpdateAdStatus(bool ready);
    void OnHide() override;

private:
    Ref<Image> keyBgImg;
    Ref<Text> waitText;
    Ref<Node> keyStyle3;
};

/// A pop-up of the play screen whose card fits a column of what it shows.
///
/// Fields: "contentLayout" (the column).
class SWPopup : public Kestrel::PopupPanel {
public:
    void Bind(Fields& f) override;

protected:
    void Dismiss() override;
    /// Lays the column out, shrinks it to the room between the top bar and the banner, and fits the card.
    void FitCard();
    /// The tallest the card may be.
    static float PopupMaxHeight();

    Ref<Node> contentLayout;
};

}  // namespace tricklet::Spotwise
