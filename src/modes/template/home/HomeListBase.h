#pragma once

#include <map>
#include <optional>
#include <vector>

#include "modes/template/home/HomeItemBase.h"
#include "sdk/records/AdRecords.h"

namespace tricklet::Modes {

/// The adverts that have a cell of their own in a list with `levelCount` levels, by that cell. `ads`
/// are in order of position.
std::map<int, HostSDK::NativeAdData> PlaceAds(const std::vector<HostSDK::NativeAdData>& ads, int levelCount);

/// A card for each of a mode's levels, with adverts between them. An open card starts its game under
/// `gameObj`, and `page` hides until that has gone again.
class HomeListBase : public ModeComponent {
public:
    /// The first unsolved level is now this one.
    void UpHomeList(int level);
    /// The game is closing. The list would notice by itself, but a frame too late.
    void ShowCards();

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    bool IsGameOpen() const { return isLoading_ || gameObj->ChildCount() > 0; }
    /// The cards have been made.
    virtual void OnListBuilt() {}
    /// The application asked for a level that is locked or missing, and the list stays.
    virtual void OnLevelRefused() {}

    Ref<Node> listObj;

private:
    void OnTemplatesLoaded();
    /// Makes the cards, once the templates are in, as the list is first shown.
    void BuildListIfDue();
    /// Makes them at the end of the first step with neither a level nor the loading screen in front.
    Routine BuildWhenInSight();
    Template CardTemplate(const std::vector<std::string>& names, int cell) const;
    void OnClickItem(int listIndex);
    void OnOnLevelReset(int listIndex);

    Ref<Node> page, gameObj;
    /// The names of the card templates, which the cells use by turns.
    std::vector<std::string> items{"home_item"}, adItems{"home_item_ad"};

    std::map<std::string, Template> templates_;
    std::vector<Ref<HomeItemBase>> cards_;
    /// What the application asked for before there were cards.
    std::optional<int> resetLevel_;
    bool isLoading_ = false, templatesLoaded_ = false, built_ = false;
};

}  // namespace tricklet::Modes
