#pragma once

#include <map>

#include "engine/assets/Template.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "shop/goods/StoreConfigManager.h"

namespace tricklet {

/// One pack of the catalogue.
class NormalPayCell : public Component {
public:
    void Fill(const TKCross::GoodsInfo& goods);
    /// Gets the pack's id.
    Callback<const std::string&> clickCall;

    void Bind(Fields& f) override;

private:
    void Awake() override;

    std::vector<Ref<Image>> logoImgs_;
    /// What is counted, by type of goods from `tip` on.
    std::vector<Sprite> sprites_;
    /// The pack itself, by its slot; the last serves for all further slots.
    std::vector<Ref<Node>> pictures_;
    std::vector<Ref<Text>> valeTexts_;
    Ref<Text> spMarkText_;
    Ref<Node> markObj_;
    Ref<Button> payButton_;
    std::string id_;
};

/// The catalogue's packs of tips, in a grid.
class NorPayCon : public Component {
public:
    void Init();

    void Bind(Fields& f) override { f("content", content_)("optionPrefab", optionPrefab_); }

private:
    void Grant(const std::string& id);

    Ref<Node> content_;
    Template optionPrefab_;
    std::map<std::string, Ref<NormalPayCell>> optionPair_;
};

}  // namespace tricklet
