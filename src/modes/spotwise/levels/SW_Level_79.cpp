/*
 * Runs a colour-mixing puzzle on a small table of letters, one list of layers for each tube, and
 * paints the tube nodes from that table. Start fills the table, a finished drag moves one letter
 * between lists, and RefreshColors brings the picture back in line. Pointer presses keep track of
 * which cover is held, and SharkDevice reads that at the moment of the shake. Two flags keep the
 * steps apart: one blocks drags while a pour plays, the other ends pouring after the first shake.
 */
#include <array>

#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

namespace {

constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

/// "b" blue, "r" red, "y" yellow; anything else white.
Color ColorFromString(const std::string& letter) {
    if (letter == "b") return kBlue;
    if (letter == "r") return kRed;
    if (letter == "y") return kYellow;
    return Color{1, 1, 1, 1};
}

}  // namespace

/// Three test tubes, the middle one layered blue, yellow and red from the bottom. A tube dropped on another
/// pours its top layer over. One shake mixes the tube whose mouth is held shut and spills the open ones:
/// blue with yellow gives the target, anything else is a mess that only a restart clears.
class SW_Level_79 : public SWLevelBase {
    /// Each tube's layers, bottom first.
    std::array<std::vector<std::string>, 3> _tubeData;
    // True from the start of a pour until its last callback. Drags neither begin nor end in that
    // time, so the tube being animated stays the dragged item.
    bool _doingAnim = false;
    // Index into tubes of the cover held down, or -1 when none is.
    int _curTouchingCoverIndex = -1;
    bool _endGame = false;
    std::vector<Ref<Node>> tubes;
    Ref<Node> tubeOrange, tubePurple, tubeBlack, colorRgb, colorSingle, colorTwo;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("tubes", tubes)("tubeOrange", tubeOrange)("tubePurple", tubePurple)("tubeBlack", tubeBlack);
        f("colorRgb", colorRgb)("colorSingle", colorSingle)("colorTwo", colorTwo);
        f.State("doingAnim", _doingAnim)("curTouchingCoverIndex", _curTouchingCoverIndex)("endGame",
                                                                                          _endGame);
    }

    void OnEnable() override { openShark = true; }

    void Start() override {
        SWLevelBase::Start();
        _tubeData = {{{}, {"b", "y", "r"}, {}}};
        RefreshColors();
    }

    // Layer k of a tube is drawn by its children "Colork" and "Linek", and both are hidden when
    // the list is shorter than k. A list of two letters shows 1 and 2 and hides 3. The table has
    // three lists, so at() throws if more than three tubes are bound.
    void RefreshColors() {
        for (size_t i = 0; i < tubes.size(); ++i) {
            const std::vector<std::string>& layers = _tubeData.at(i);
            for (size_t k = 1; k <= 3; ++k) {
                const bool on = layers.size() >= k;
                const Ref<Node> layer = tubes[i]->Find("Color" + std::to_string(k));
                layer->SetActive(on);
                tubes[i]->Find("Line" + std::to_string(k))->SetActive(on);
                if (on) layer->Get<Image>()->SetColor(ColorFromString(layers[k - 1]));
            }
        }
    }

    int CoverIndex(const Ref<Node>& pressed) const {
        for (size_t i = 0; i < tubes.size(); ++i) {
            if (pressed && pressed == tubes[i]->Find("CoverTrigger")) return static_cast<int>(i);
        }
        return -1;
    }

    void OnPointerDown(const PointerEvent& event) override {
        if (const int i = CoverIndex(event.hit); i >= 0) _curTouchingCoverIndex = i;
    }

    void OnPointerUp(const PointerEvent& event) override {
        // Only letting go of the cover that is on record clears it; a release over another cover
        // leaves the held one as it is.
        if (const int i = CoverIndex(event.hit); i >= 0 && i == _curTouchingCoverIndex)
            _curTouchingCoverIndex = -1;
    }

    void OnBeginDrag(const PointerEvent& event) override {
        if (!_doingAnim) SWLevelBase::OnBeginDrag(event);
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (_doingAnim) return;
        // After a pour the base call is left out, because the drag is ended by EndDragItem when
        // the animation is over.
        if (!CheckPourWater()) SWLevelBase::OnEndDrag(event);
    }

    /// Pours the dragged tube's top layer into the tube it was dropped on; false when nothing pours.
    bool CheckPourWater() {
        if (_endGame || !DraggingItem()) return false;
        const Ref<Node> dragged = &DraggingItem()->GetNode();
        int from = -1, to = -1;
        for (size_t i = 0; i < tubes.size(); ++i) {
            if (tubes[i] == dragged) from = static_cast<int>(i);
        }
        // If the dragged tube touches two others, the one later in the list receives the layer.
        for (size_t i = 0; i < tubes.size(); ++i) {
            if (tubes[i] != dragged && tubes[i]->Get<SWItemTrigger>()->IsInsideObj(dragged))
                to = static_cast<int>(i);
        }
        if (from < 0 || to < 0 || _tubeData.at(from).empty()) return false;
        // Copied, since pop_back destroys the string that back() refers to. Pouring tube 1 into
        // tube 0 at the start leaves {"b", "y"} in 1 and {"r"} in 0. The table changes at once;
        // the picture follows in the middle of the animation.
        const std::string s = _tubeData.at(from).back();
        _tubeData.at(from).pop_back();
        _tubeData.at(to).push_back(s);
        DoPourWaterAnim(from, to, ColorFromString(s));
        return true;
    }

    void DoPourWaterAnim(int from, int to, Color color) {
        if (_doingAnim) return;
        _doingAnim = true;
        // A tube pouring towards a lower index turns by 90 degrees and uses the receiver's
        // "PourR"; towards a higher index it turns by -90 and uses "PourL".
        const Ref<Node> stream = tubes[to]->Find(to < from ? "PourR" : "PourL");
        const Ref<Node> pouring = tubes[from];
        pouring->SetPosition(stream->Find("Point")->Position());
        Sequence()
            .Append(Animate(pouring).Rotate(to < from ? 90.0f : -90.0f, 0.3f))
            .AppendCallback([stream, color] {
                stream->Get<Image>()->SetColor(color);
                stream->SetActive(true);
            })
            .AppendInterval(0.2f)
            .AppendCallback([this, stream] {
                // The layers are redrawn while the tube is still tilted, as the stream stops, so
                // the moved layer changes tubes before the pouring one turns back.
                stream->SetActive(false);
                RefreshColors();
            })
            .Append(Animate(pouring).Rotate(0, 0.3f))
            .AppendCallback([this] {
                EndDragItem(-1);
                _doingAnim = false;
            });
    }

    void SharkDevice() override {
        SWLevelBase::SharkDevice();
        // Only the first shake mixes and spills; later ones stop here.
        if (std::exchange(_endGame, true)) return;
        std::vector<std::string> spill;
        for (size_t i = 0; i < tubes.size(); ++i) {
            std::vector<std::string>& layers = _tubeData.at(i);
            // With no cover held the index is -1, which matches no tube, so all three spill.
            // Layers are gathered by tube, each from the bottom up.
            if (static_cast<int>(i) != _curTouchingCoverIndex) {
                spill.insert(spill.end(), layers.begin(), layers.end());
                layers.clear();
                continue;
            }
            const auto has = [&](const char* letter) { return std::ranges::count(layers, letter) > 0; };
            Ref<Node> chosen;
            // The three letters occur once each, so two layers are two different colours, and what
            // is left for the last branch is blue with yellow. From the start, pour red away, hold
            // the middle cover and shake: the target appears there and red is spilled.
            if (layers.size() == 2) {
                if (has("r") && has("b")) {
                    chosen = tubePurple;
                } else if (has("y") && has("r")) {
                    chosen = tubeOrange;
                } else {
                    chosen = &target->GetNode();
                }
            } else if (layers.size() == 3) {
                chosen = tubeBlack;
            }
            // A held tube with one layer or none has nothing to mix and stays as it is.
            if (!chosen) continue;
            chosen->SetPosition(tubes[i]->Position());
            tubes[i]->SetActive(false);
            chosen->SetActive(true);
        }
        // The puddle depends on how much was spilled. With red in tube 0, yellow in tube 2 and the
        // middle one held, colorTwo gets red first, then yellow.
        if (spill.size() == 1) {
            colorSingle->Get<Image>()->SetColor(ColorFromString(spill[0]));
            colorSingle->SetActive(true);
        } else if (spill.size() == 2) {
            colorTwo->Find("Color1")->Get<Image>()->SetColor(ColorFromString(spill[0]));
            colorTwo->Find("Color2")->Get<Image>()->SetColor(ColorFromString(spill[1]));
            colorTwo->SetActive(true);
        } else if (spill.size() == 3) {
            colorRgb->SetActive(true);
        }
        RefreshColors();
    }
};
TRICKLET_COMPONENT(SW_Level_79);

}  // namespace tricklet::Spotwise
