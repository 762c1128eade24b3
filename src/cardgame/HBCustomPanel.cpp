/*
 * Edits card layouts by switching the cells of stacked layers on and off. `UpdatePanel` loads the
 * layouts from the store into `CustomMapConfigs`; edits change that list in memory until `SaveMap`
 * writes it back, on the save button, on closing or on Escape. Cells come from a pool and return
 * to it when their layer is drawn again, while the layer containers are reused from map to map and
 * merely hidden. Changes of map, layer or counts end in `RefreshAllUI`, which brings the controls
 * in line without setting off further edits.
 */
#include "engine/Device.h"
#include "engine/Store.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "framework/ObjPool.h"
#include "framework/panels/UIPanelBase.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/JsonUtils.h"

// The designers' editor of card layouts. No screen opens it.

namespace tricklet {

/// One layout of the editor: grids [across][up] of 13 x 21 half-card cells.
struct HBMapCustomConfig {
    // Whole-card layers use the even indexes and shifted ones the odd, so one grid size serves
    // both. `HBMapConfig`, by contrast, indexes [row][column].
    std::vector<std::vector<std::vector<int>>> Layers;
    /// Per layer: aligned to whole cards (true) or shifted by half a card.
    std::vector<bool> LayerType;
    std::vector<int> RandomBlocks{1, 1, 1, 1};
    int TypeNum = 12;

    void Bind(Kestrel::JsonFields& f) {
        f("Layers", Layers)("LayerType", LayerType)("RandomBlocks", RandomBlocks)("TypeNum", TypeNum);
    }
};

/// One cell of the editing area, on or off.
class HBCardCustomOption : public Component {
public:
    // A `CurLayer` of -1 matches no layer. `InitDisplay` puts it back to that, so `SpawnLayer`
    // sets the layer after calling it.
    int X = 0, Y = 0, CurLayer = -1;

    void Bind(Fields& f) override {
        f("bgImg", bgImg)("logoImg", logoImg)("unFocus", unFocus)("focus", focus);
    }
    void InitDisplay(float width, float height, Callback<Ref<HBCardCustomOption>> callback) {
        clickAction = std::move(callback);
        CurLayer = -1;
        GetNode().SetSize({width, height});
        logoImg->GetNode().SetSize(Vec2{width, height} * 0.9f);
    }
    void Act(bool on) {
        logoImg->GetNode().SetActive(on);
        bgImg->SetColor(on ? focus : unFocus);
    }

private:
    void Awake() override {
        // Reads `clickAction` at the click, so a cell reused from the pool answers to the callback
        // of its latest `InitDisplay` without a new connection.
        GetNode().Get<Button>()->onClick.Connect(this, [this] { clickAction(this); });
    }

    Ref<Image> bgImg, logoImg;
    Color unFocus = Color::Hex(0xE8D9BC), focus = Color::Hex(0xFFFFFF);
    Callback<Ref<HBCardCustomOption>> clickAction;
};
TRICKLET_COMPONENT(HBCardCustomOption);

class HBCustomPanel : public Kestrel::UIPanelBase {
public:
    static constexpr const char* CustomConfigSavePath = "CustomMapConfigsSavePath";
    static constexpr int BoxWidthNum = 7, BoxHeightNum = 11;

private:
    std::vector<HBMapCustomConfig> CustomMapConfigs;
    int curMapIndex = 0, curLayerIndex = 0, maxWidth = 13, maxHeight = 21;
    float cardSize = 0;
    std::optional<Kestrel::ObjPool<HBCardCustomOption>> cardOptionPool;
    std::map<int, std::vector<Ref<HBCardCustomOption>>> cardOptionsWithLayer;
    std::map<int, Ref<Node>> layerRects;
    Callback<> hideCall;

    Template cellTemplate;
    Ref<Node> chessBoardCon, tempTran, topContent;
    Ref<Dropdown> mapChooseDP, layerChooseDP;
    Ref<Toggle> layerTypeToggle;
    Ref<Text> typeNumText;
    std::vector<Ref<Text>> excessNum;
    std::vector<Ref<Button>> excessAddBtn, excessSubBtn;
    Ref<Button> addMapBtn, addLayerBtn, saveMapBtn, typeNumAddBtn, typeNumSubBtn, exportBtn, closeBtn;

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("cardOption", cellTemplate)("chessBoardCon", chessBoardCon)("tempTran", tempTran)("topContent",
                                                                                            topContent);
        f("mapChooseDP", mapChooseDP)("layerChooseDP", layerChooseDP)("layerTypeToggle", layerTypeToggle);
        f("typeNumText", typeNumText)("excessNum", excessNum)("excessAddBtn", excessAddBtn);
        f("excessSubBtn", excessSubBtn)("addMapBtn", addMapBtn)("addLayerBtn", addLayerBtn);
        f("saveMapBtn", saveMapBtn)("typeNumAddBtn", typeNumAddBtn)("typeNumSubBtn", typeNumSubBtn);
        f("exportBtn", exportBtn)("closeBtn", closeBtn);
        f.State("curMapIndex", curMapIndex)("curLayerIndex", curLayerIndex);
    }

    void Initialized() override {
        saveMapBtn->onClick.Connect(this, &HBCustomPanel::SaveMap);
        addMapBtn->onClick.Connect(this, &HBCustomPanel::AddMap);
        typeNumAddBtn->onClick.Connect(this, [this] { TypeNumChange(1); });
        typeNumSubBtn->onClick.Connect(this, [this] { TypeNumChange(-1); });
        addLayerBtn->onClick.Connect(this, &HBCustomPanel::AddLayer);
        layerTypeToggle->onValueChanged.Connect(this, [this](bool) {
            // While `quiet_` is set, the change comes from `RefreshAllUI` and must not be taken
            // for the user's.
            if (!quiet_) LayerTypeChanged();
        });
        mapChooseDP->onValueChanged.Connect(this, [this](int index) {
            if (!quiet_) MapChange(index);
        });
        layerChooseDP->onValueChanged.Connect(this, [this](int index) {
            if (!quiet_) LayerChanged(index);
        });
        for (std::size_t i = 0; i < excessAddBtn.size() && i < excessSubBtn.size(); ++i) {
            excessAddBtn[i]->onClick.Connect(this, [this, i] { ExcessChange(i, 1); });
            excessSubBtn[i]->onClick.Connect(this, [this, i] { ExcessChange(i, -1); });
        }
        exportBtn->onClick.Connect(this, &HBCustomPanel::ExportMapClick);
        closeBtn->onClick.Connect(this, [this] {
            SaveMap();
            // Emptied before the call, so one `Show` gives at most one report, whether the panel
            // is left here or by `Escape`.
            std::exchange(hideCall, {})();
            Close();
        });
    }

    void InitLayout() override {
        UIPanelBase::InitLayout();
        // The inset adds to the fixed 114: a safe area of 40 puts the bar at -154.
        topContent->SetAnchoredPosition({0, -114 - Kestrel::UIPanelManager::I().GetSafeAreaTop()});
    }

    void Show(const Kestrel::Args& para) override {
        hideCall = para.Find<Callback<>>(0).value_or(Callback<>());
        UIPanelBase::Show(para);
    }

    bool Escape() override {
        SaveMap();
        std::exchange(hideCall, {})();
        Close();
        return true;
    }

    void UpdatePanel() override {
        UIPanelBase::UpdatePanel();
        if (!cardOptionPool) cardOptionPool.emplace(cellTemplate);
        maxWidth = 13;
        maxHeight = 21;
        // Seven whole cards span the board: a width of 700 gives cards of 100, and shifted layers
        // start 50 further in.
        cardSize = chessBoardCon->Size().x / BoxWidthNum;
        for (auto& [layer, rect] : layerRects) rect->Destroy();
        layerRects.clear();
        // Text that does not read as a list of layouts gives an empty list, and the editor then
        // starts with one new map.
        CustomMapConfigs = Kestrel::JsonUtils::ToObject<std::vector<HBMapCustomConfig>>(
                               Store::I().GetString(CustomConfigSavePath))
                               .value_or(std::vector<HBMapCustomConfig>{});
        std::vector<std::string> maps;
        for (std::size_t i = 0; i < CustomMapConfigs.size(); ++i) maps.push_back(fmt::format("布局_{0}", i));
        mapChooseDP->SetOptions(maps);
        if (CustomMapConfigs.empty()) {
            AddMap();
        } else {
            curLayerIndex = 0;
            curMapIndex = 0;
            MapChange(0);
        }
        RefreshAllUI();
    }

    HBMapCustomConfig& Current() { return CustomMapConfigs.at(curMapIndex); }
    std::vector<std::vector<int>> EmptyGrid() const {
        return std::vector<std::vector<int>>(maxWidth, std::vector<int>(maxHeight, 0));
    }

    void ReturnCells(int layer) {
        for (const Ref<HBCardCustomOption>& cell : cardOptionsWithLayer[layer]) {
            cell->GetNode().SetParent(tempTran, Keep::LocalPose);
            cardOptionPool->PushOne(cell);
        }
        cardOptionsWithLayer[layer].clear();
    }
    void ReturnAllCells() {
        // `ReturnCells` looks up only keys that exist here, so it adds nothing to the map during
        // the loop; the entries go afterwards.
        for (auto& [layer, cells] : cardOptionsWithLayer) ReturnCells(layer);
        cardOptionsWithLayer.clear();
    }

    // Draws one layer of the current map from its stored grid. Cells already shown for it are
    // returned first, so it can be called again after the grid has changed.
    void SpawnLayer(int layer) {
        ReturnCells(layer);
        Ref<Node>& container = layerRects[layer];
        if (!container) {
            container = chessBoardCon->CreateChild(fmt::format("layer_{0}", layer));
            container->SetScale(1);
            container->SetLocalPosition({});
        }
        // A passing value: `RefreshAllUI` sets the final opacity by whether the layer is current.
        container->SetOpacity(0.5f);
        const bool aligned = Current().LayerType.at(layer);
        // Half a card stays free at each edge of a shifted layer, so it has one cell fewer each
        // way: 6 x 10 in place of 7 x 11.
        const int across = aligned ? BoxWidthNum : BoxWidthNum - 1,
                  up = aligned ? BoxHeightNum : BoxHeightNum - 1;
        const float offset = aligned ? 0 : cardSize / 2;
        const int gridOffset = aligned ? 0 : 1;
        for (int x = 0; x < across; ++x) {
            for (int y = 0; y < up; ++y) {
                const Ref<HBCardCustomOption> cell = cardOptionPool->PopOne();
                cell->GetNode().SetParent(container, Keep::LocalPose);
                cell->GetNode().SetScale(1);
                cell->GetNode().SetActive(true);
                // A pooled cell still carries its last use, so size, callback, indexes and look
                // are all set again.
                cell->InitDisplay(cardSize, cardSize, {this, &HBCustomPanel::CardClick});
                cell->X = x;
                cell->Y = y;
                cell->CurLayer = layer;
                cell->GetNode().SetName(fmt::format("cell_{}_{}", x, y));
                // Aligned columns 0 to 6 lie at -3 to 3 card sizes from the container's origin,
                // shifted columns 0 to 5 at -2.5 to 2.5. Aligned rows run from -3 to 7, so the
                // board is not centred upwards.
                cell->GetNode().SetLocalPosition({offset + cardSize * float(x) - 3 * cardSize,
                                                  offset + cardSize * float(y) - 3 * cardSize});
                // A cell steps by 2 because the grid counts half cards: x = 2, y = 3 reads [4][6]
                // when aligned and [5][7] when shifted. `CardClick` has to use the same formula.
                cell->Act(Current().Layers.at(layer)[gridOffset + 2 * x][gridOffset + 2 * y] == 1);
                cardOptionsWithLayer[layer].push_back(cell);
            }
        }
    }

    void CardClick(Ref<HBCardCustomOption> cell) {
        // Lower layers stay visible, but only the current one can be edited.
        if (cell->CurLayer != curLayerIndex) return;
        const int gridOffset = Current().LayerType.at(curLayerIndex) ? 0 : 1;
        int& value = Current().Layers.at(curLayerIndex)[gridOffset + 2 * cell->X][gridOffset + 2 * cell->Y];
        value = value == 0 ? 1 : 0;
        cell->Act(value == 1);
    }

    void FillLayerList() {
        std::vector<std::string> layers;
        for (std::size_t i = 0; i < Current().Layers.size(); ++i)
            layers.push_back(fmt::format("层级_{0}", i));
        layerChooseDP->SetOptions(layers);
    }

    void ShowLayersUpTo(int layer) {
        // Containers left from a map with more layers have higher indexes, so they are hidden here
        // too.
        for (auto& [index, rect] : layerRects) rect->SetActive(index <= layer);
    }

    // The first layer takes its alignment from the toggle as it stands. The map is pushed and
    // `curMapIndex` set before the list is filled and the layer spawned, since both read
    // `Current()`.
    void AddMap() {
        ReturnAllCells();
        for (auto& [layer, rect] : layerRects) rect->SetActive(false);
        std::vector<std::string> maps = mapChooseDP->Options();
        maps.push_back(fmt::format("布局_{0}", maps.size()));
        mapChooseDP->SetOptions(maps);
        HBMapCustomConfig layout;
        layout.Layers.push_back(EmptyGrid());
        layout.LayerType.push_back(layerTypeToggle->IsOn());
        CustomMapConfigs.push_back(std::move(layout));
        curMapIndex = static_cast<int>(CustomMapConfigs.size()) - 1;
        curLayerIndex = 0;
        FillLayerList();
        SpawnLayer(0);
        ShowLayersUpTo(0);
        RefreshAllUI();
    }

    void AddLayer() {
        Current().Layers.push_back(EmptyGrid());
        Current().LayerType.push_back(layerTypeToggle->IsOn());
        FillLayerList();
        curLayerIndex = static_cast<int>(Current().Layers.size()) - 1;
        SpawnLayer(curLayerIndex);
        SpawnMissingLayers();
        ShowLayersUpTo(curLayerIndex);
        RefreshAllUI();
    }

    void SpawnMissingLayers() {
        for (int layer = 0; layer < static_cast<int>(Current().Layers.size()); ++layer) {
            // An empty cell list marks a layer not yet drawn, since a drawn one has at least 60
            // cells.
            if (cardOptionsWithLayer[layer].empty()) SpawnLayer(layer);
        }
    }

    // Draws all layers of the map afresh and ends on the top one, so the whole stack shows at
    // first.
    void MapChange(int index) {
        ReturnAllCells();
        curMapIndex = index;
        FillLayerList();
        for (int layer = 0; layer < static_cast<int>(Current().Layers.size()); ++layer) SpawnLayer(layer);
        curLayerIndex = static_cast<int>(Current().Layers.size()) - 1;
        // Going from a map of five layers to one of three hides containers 3 and 4.
        for (auto& [layer, rect] : layerRects)
            rect->SetActive(layer < static_cast<int>(Current().Layers.size()));
        RefreshAllUI();
    }

    // Layers above the chosen one are hidden but keep their cells, so choosing a higher one shows
    // them again without a redraw.
    void LayerChanged(int index) {
        SpawnMissingLayers();
        ShowLayersUpTo(index);
        curLayerIndex = index;
        RefreshAllUI();
    }

    void LayerTypeChanged() {
        // Elements of a `vector<bool>` come as proxies; `auto&&` holds the proxy, and assigning
        // through it changes the stored bit.
        auto&& type = Current().LayerType.at(curLayerIndex);
        type = !type;
        // The two alignments use different indexes, so an old mark would have no cell in the new
        // layer to show it or switch it off, yet would still be saved.
        Current().Layers.at(curLayerIndex) = EmptyGrid();
        SpawnLayer(curLayerIndex);
        RefreshAllUI();
    }

    void TypeNumChange(int step) {
        Current().TypeNum = std::max(0, Current().TypeNum + step);
        RefreshAllUI();
    }

    // A heap keeps at least one card: stepping down from 1 gives 0, which is put back to 1. `at`
    // throws when the layout has no count for that heap.
    void ExcessChange(std::size_t heap, int step) {
        int& count = Current().RandomBlocks.at(heap);
        count += step;
        if (count <= 0) count = 1;
        RefreshAllUI();
    }

    void RefreshAllUI() {
        // Both lists raise nothing: the options are set again around the new index.
        SetQuietly(*mapChooseDP, curMapIndex);
        SetQuietly(*layerChooseDP, curLayerIndex);
        typeNumText->SetText(std::to_string(Current().TypeNum));
        for (std::size_t i = 0; i < excessNum.size() && i < Current().RandomBlocks.size(); ++i) {
            excessNum[i]->SetText(std::to_string(Current().RandomBlocks[i]));
        }
        const bool aligned = Current().LayerType.at(curLayerIndex);
        // Without `quiet_`, moving to a layer of the other alignment would run `LayerTypeChanged`,
        // which flips its type and empties its grid.
        if (layerTypeToggle->IsOn() != aligned) {
            quiet_ = true;
            layerTypeToggle->SetOn(aligned);
            quiet_ = false;
        }
        for (auto& [layer, rect] : layerRects) rect->SetOpacity(layer == curLayerIndex ? 0.6f : 0.4f);
    }

    // Without the flag, setting the map list would run `MapChange`, which redraws and jumps to the
    // top layer.
    void SetQuietly(Dropdown& list, int index) {
        if (list.Value() != index) {
            quiet_ = true;
            list.SetValue(index);
            quiet_ = false;
        }
    }

    std::string LayoutsJson() const { return Kestrel::JsonUtils::ToJson(CustomMapConfigs); }
    void SaveMap() { Store::I().SetString(CustomConfigSavePath, LayoutsJson()); }
    void ExportMapClick() {
        // Copies all layouts as they stand in memory, unsaved edits included, and leaves the store
        // as it is.
        Device::I().SetClipboard(LayoutsJson());
        Kestrel::UIPanelManager::I().ShowPanel("TipsPanel", {std::string("已拷贝到粘贴板")});
    }

    bool quiet_ = false;
};
TRICKLET_COMPONENT(HBCustomPanel);

}  // namespace tricklet
