/*
 * Each release of the brush tests its paint image against the boots, then the buckets, then the
 * question text: a boot takes the current colour, while a bucket or the text changes it. The
 * blackBoots nodes double as the record of which boots are black, written by PaintBoot and read by
 * BootTest when a boot is tapped.
 */
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The buckets give the brush their colours, and the brush gives them to the boots; black paint is
/// only to be had from the question's own letters. A tap on a black boot finds it.
class SW_Level_25 : public SWLevelBase {
    // The setup loops index five lists up to this count, so each of them needs at least three
    // entries.
    static constexpr int kBoots = 3;
    /// The black of the question's letters.
    static constexpr Color kBlack = Color::Hex(0x321B41);
    static constexpr float kPaint = 0.3f;

    Color m_CurColor;
    std::vector<Ref<SWItemTrigger>> boots, paintBuckets;
    std::vector<Ref<Node>> blackBoots;
    Ref<SWDragItem> brush;
    Ref<Image> brushColor;
    std::vector<Color> colors;
    std::vector<Ref<Image>> paintBucketColors, paintBucketSplashColors;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("boots", boots)("blackBoots", blackBoots)("brush", brush)("brushColor", brushColor);
        f("paintBuckets", paintBuckets)("colors", colors)("paintBucketColors", paintBucketColors);
        f("paintBucketSplashColors", paintBucketSplashColors);
    }

    void Start() override {
        SWLevelBase::Start();
        for (int i = 0; i < kBoots; ++i) {
            paintBucketColors[i]->SetColor(colors[i]);
            paintBucketSplashColors[i]->SetColor(colors[i]);
            paintBucketSplashColors[i]->SetActive(false);
        }
        for (int i = 0; i < kBoots; ++i) {
            blackBoots[i]->SetActive(false);
            boots[i]->GetNode().Get<SWClickItem>()->ClickAction = [this, i](bool) { BootTest(i); };
        }
    }

    void BootTest(int i) {
        if (!blackBoots[i]->IsActiveSelf()) return;
        Node& boot = boots[i]->GetNode();
        // The target takes over the boot's place before it is shown and clicked by code, so one
        // tap both reveals and finds it.
        target->GetNode().SetPosition(boot.Position());
        boot.SetActive(false);
        target->SetActive(true);
        target->ClickedAction();
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (DraggingItem() == brush) {
            const Ref<Node> paint(&brushColor->GetNode());
            // Boots come before the text, so a drop that reaches both paints the boot with the
            // colour brought along, not the new black.
            for (int i = 0; i < static_cast<int>(boots.size()); ++i) {
                if (boots[i]->IsInsideObj(paint)) PaintBoot(i);
            }
            for (int i = 0; i < static_cast<int>(paintBuckets.size()); ++i) {
                if (paintBuckets[i]->IsInsideObj(paint)) DipInto(i);
            }
            // The offset is measured from the paint, not the brush handle. With the text at (0,
            // 800), paint at (150, 760) is 150 and 40 away and turns black; at (150, 740) the
            // height differs by 60 and nothing happens.
            const Vec2 gap = languageBase->TextPosition() - paint->Position();
            if (std::abs(gap.x) < 200 && std::abs(gap.y) < 50) {
                m_CurColor = kBlack;
                Animate(paint).Tint(kBlack, kPaint);
            }
        }
        SWLevelBase::OnEndDrag(event);
    }

    void PaintBoot(int i) {
        Node& boot = boots[i]->GetNode();
        Animate(&boot).Tint(m_CurColor, kPaint);
        // Exact comparison works because the black is assigned from this same constant. Painting a
        // black boot another colour hides its black node again, so a tap no longer finds it.
        const bool black = m_CurColor == kBlack;
        blackBoots[i]->SetActive(black);
        boot.Get<SWClickItem>()->IgnoreResultAnim = black;
    }

    void DipInto(int i) {
        const Color c = colors[i];
        // The current colour changes only once the 0.3 second tint is done; a boot painted before
        // that still gets the former colour.
        Sequence()
            .Append(Animate(&brushColor->GetNode()).Tint(c, kPaint))
            .AppendCallback([this, i, c] {
                paintBucketSplashColors[i]->SetActive(true);
                m_CurColor = c;
            })
            .AppendInterval(1)
            .AppendCallback([this, i] { paintBucketSplashColors[i]->SetActive(false); });
    }
};
TRICKLET_COMPONENT(SW_Level_25);

}  // namespace tricklet::Spotwise
