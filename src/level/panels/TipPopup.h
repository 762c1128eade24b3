#pragma once

#include <string>
#include <utility>

#include "level/panels/ColumnPopup.h"
#include "level/panels/GetTipBtn.h"

namespace tricklet {

/// A pop-up that spends tips. A player who has too few is offered a video for one; analytics hear of the
/// first ask in a showing, and of a player who then leaves without what they came for.
class TipPopup : public ColumnPopup {
public:
    void Show(const Kestrel::Args& para) override;
    /// 1 refreshes it.
    void Invoke(int id, const Kestrel::Args& objs) override;

protected:
    /// Where the video is offered, and the analytics events for the first ask and for leaving unserved.
    TipPopup(TipOffer offer, std::string askedToken, std::string leftToken)
        : offer(std::move(offer)), askedToken_(std::move(askedToken)), leftToken_(std::move(leftToken)) {}

    void OnHide() override;
    /// Plays a video for a tip. Once it has paid out, calls `paid` and refreshes the panel.
    void AskForVideo(Callback<> paid = {});
    /// The player has what they came for, until they ask for another video.
    void Served() { served_ = true; }
    void Refresh() { Invoke(kRefresh, {}); }

    static constexpr int kRefresh = 1;
    const TipOffer offer;
    /// The template's "one tip for a video" button; the panel binds it.
    Ref<GetTipBtn> getTipBtn;

private:
    std::string askedToken_, leftToken_;
    /// During this showing.
    bool askedForVideo_ = false, served_ = false;
};

}  // namespace tricklet
