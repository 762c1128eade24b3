#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/services/promotion/NativeAdOption.h"
#include "app/ui/OptionData.h"
#include "app/ui/OptionsPool.h"
#include "engine/ui/ScrollView.h"
#include "framework/panels/UIPanelBase.h"
#include "level/list/LevelOption.h"

namespace tricklet {

/// The home screen's grid of the normal levels, with the trials and adverts that stand between them.
/// Only the entries in or near the view have cells, each named by its entry's key.
class LevelPanel : public Kestrel::UIPanelBase {
public:
    static constexpr Vec2 OPTION_SIZE{471, 466};
    static constexpr float PAD_LEFT = 30, PAD_RIGHT = 30, SPACE_X = 30, SPACE_Y = 30;
    /// An entry keeps its cell until its middle is this far out of view.
    static constexpr float OPTION_OFF_H = 500;

    void Bind(Fields& f) override;
    void InitLayout() override;

private:
    using Entry = std::shared_ptr<OptionData>;

    void UpdatePanel() override;
    void OnUpdate() override;

    /// Lists the entries in grid order.
    void SpawnOptionData(const std::vector<Kestrel::NativeAdData>& ads);
    void LayOutGrid();
    /// Scrolls an entry to the middle, as far as the ends allow.
    void FocuOption(const std::string& key);

    void ShowCell(const Entry& entry);
    void ParkCell(const OptionData& entry);
    void Place(MonoBase& cell, const OptionData& entry) const;

    void OptionClick(const std::string& name, int level);
    void AdOptionClick(const Entry& entry);

    Ref<Node> topBgRect, tempTran, tAnchor, bAnchor;
    Ref<ScrollView> ScrollRect;
    OptionsPool<LevelOption> optionPool;
    OptionsPool<NativeAdOption> adOptionPool;

    std::vector<Entry> OptionDataList;
    /// The cells in use. Adverts may share a key, so they go by the entry itself.
    std::map<const OptionData*, Ref<LevelOption>> optionPair;
    std::map<const OptionData*, Ref<NativeAdOption>> adOptionPair;
};

}  // namespace tricklet
