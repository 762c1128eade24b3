#pragma once

#include "app/ui/MonoBase.h"

namespace tricklet {

class Image;

/// The look of a "one tip for a video" button (Level/Panels/GetTipButton): it says so when a video is ready,
/// and asks for patience when none is. It can be tapped either way.
class GetTipBtn : public MonoBase {
public:
    /// Follows the videos until `OnHide`.
    void InitStyle();
    void OnHide() override;

    void Bind(Fields& f) override;

private:
    void UpdateAdStatus(bool ready);

    Ref<Image> keyBgImg_;
    Ref<Node> waitText_, keyStyle3_;
};

/// Where a video is offered for a tip, and what analytics call the offer.
struct TipOffer {
    std::string placement;
    /// The event of a video that paid out.
    std::string rewardToken;

    void ReportShown() const;
    /// Plays a video if one is ready; once it has been watched, pays the tip and calls `paid`.
    void Take(Callback<> paid = {}) const;
};

/// Gives or takes tips, and tells analytics why.
void ChangeTips(int amount, const std::string& reason);

}  // namespace tricklet
