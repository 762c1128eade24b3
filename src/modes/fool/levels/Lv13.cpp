#include "engine/draw/Image.h"
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

namespace {

/// A steamed-up pane, wiped on its own copy of its picture. The picture stands unscaled at the middle of
/// its parent, so that a texel is a unit of the level.
class Pane {
public:
    Pane() = default;
    explicit Pane(Ref<Node> node)
        : node_(node),
          width_(static_cast<int>(node->Size().x)),
          height_(static_cast<int>(node->Size().y)),
          copy_(width_, height_, node->Get<Image>()->GetSprite()) {
        node->Get<Image>()->SetSprite(copy_);
    }

    /// Clears a disc about a screen point, if that is on the pane.
    void ErasePoint(Vec2 point) {
        const Vec2 local = node_->Parent()->ToLocal(point);
        const int centreX = static_cast<int>(local.x) + width_ / 2,
                  centreY = static_cast<int>(local.y) + height_ / 2;
        if (!Has(centreX, centreY)) return;
        for (int dy = -kRadius; dy <= kRadius; ++dy) {
            for (int dx = -kRadius; dx <= kRadius; ++dx) {
                if (dx * dx + dy * dy <= kRadius * kRadius) Clear(centreX + dx, centreY + dy);
            }
        }
        copy_.Upload();
    }

    bool IsMostlyClear() const { return 2 * cleared_ > width_ * height_; }

private:
    static constexpr int kRadius = 30;

    bool Has(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    void Clear(int x, int y) {
        if (!Has(x, y)) return;
        Color texel = copy_.Texel(x, y);
        if (texel.a == 0) return;
        texel.a = 0;
        copy_.SetTexel(x, y, texel);
        ++cleared_;
    }

    Ref<Node> node_;
    int width_ = 0, height_ = 0, cleared_ = 0;
    WritableSprite copy_;
};

}  // namespace

/// Wipe more than half of the left pane with the tissue, and let go.
class Lv13 : public FoolLevel {
    Ref<Node> man, barrel, paper, buttonNode, window_left, window_right;
    Sound lv_13_jingxiao, lv_13_jingxia;
    Pane leftPane, rightPane;
    bool isWindowAtRight = true;
    Tween slide, turn, disposal;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("barrel", barrel)("paper", paper)("buttonNode", buttonNode)("window_left", window_left)(
            "window_right", window_right)("lv_13_jingxiao", lv_13_jingxiao)("lv_13_jingxia", lv_13_jingxia);
        f.Handler("OnClickWindow", [this] { OnClickWindow(); });
        f.Handler("OnClickButton", [this] { OnClickButton(); });
        f.Handler("OnClickTrashcan", [this] { OnClickTrashcan(); });
    }

    void OnStart() override {
        SetContent(13);
        SetMoveEvent(barrel);
        SetMoveEvent(paper);
        leftPane = Pane(window_left->Find("left"));
        rightPane = Pane(window_right->Find("right"));
    }

    void OnTouchStart(Ref<Node> obj, const Gesture&) override {
        if (obj == paper) disposal.Complete();
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != paper) return Drag(obj, gesture);
        paper->SetPosition(gesture.position);
        leftPane.ErasePoint(gesture.position);
        rightPane.ErasePoint(gesture.position);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != paper) return Reject(obj);
        if (barrel->Contains(paper->Position())) return ThrowAway();
        CheckOver();
        SendHome(paper);
    }

    /// Into the bin, and a fresh one appears.
    void ThrowAway() {
        const Vec2 mouth{barrel->Position().x, barrel->WorldBounds().max.y - 20 * GetBaseScale()};
        disposal.Complete();
        disposal = Sequence()
                       .Append(Animate(paper).Move(mouth, 0.3f))
                       .Join(Animate(paper).Scale(0, 0.3f))
                       .AppendCallback([this] { paper->SetLocalPosition(GetGameObjectPos(paper)); })
                       .Append(Animate(paper).Scale(1, 0.3f));
    }

    void OnClickWindow() {
        if (IsOver() || slide.IsActive()) return;
        const float way = isWindowAtRight ? -window_right->Size().x : window_right->Size().x;
        slide =
            Animate(window_right).MoveLocalX(window_right->LocalPosition().x + way, 0.3f).OnComplete([this] {
                isWindowAtRight = !isWindowAtRight;
                CheckOver();
            });
    }

    void OnClickButton() {
        if (IsOver() || turn.IsActive()) return;
        const Ref<Node> handle = buttonNode->Find("btn");
        turn = Sequence()
                   .Append(Animate(handle).Rotate(90, 0.3f))
                   .AppendInterval(0.5f)
                   .Append(Animate(handle).Rotate(0, 0.3f));
    }

    void OnClickTrashcan() { Wobble(barrel, 5, 0.05f).SetLoops(2); }

    void CheckOver() {
        if (IsOver() || !leftPane.IsMostlyClear()) return;
        Win();
        window_left->Find("left")->SetActive(false);
        window_right->Find("right")->SetActive(false);
        PlaySound(lv_13_jingxiao);
        After(0.3f, [this] {
            PlaySound(lv_13_jingxia);
            SwitchLook(man, "m1", "m2");
        });
        After(0.9f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv13, "Fool.Lv13");

}  // namespace tricklet::Fool
