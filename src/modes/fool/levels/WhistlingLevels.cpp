#include <array>

#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Bruno whistles to himself until the prank stops him. The `thing`s can be dragged, and go back with a
/// cross when let go; fingers on the level's prank piece are the level's business.
class WhistlingLevel : public FoolLevel {
protected:
    Ref<Node> man, thing, music;
    Sound lv_8_koushao;
    /// What goes on for as long as he is happy.
    std::vector<Tween> sequenceList;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("thing", thing)("music", music)("lv_8_koushao", lv_8_koushao);
    }

    /// Shows level `content`'s texts, lets `prank` and the `thing`s answer fingers, and starts the tune.
    void StartWhistling(int content, Ref<Node> prank) {
        SetContent(content);
        prank_ = prank;
        SetMoveEventOnChildren(thing);
        SetMoveEvent(prank);
        sequenceList = ShowMusicAnimation(music);
        sequenceList.push_back(Every(30, [this] { PlaySound(lv_8_koushao); }));
    }

    void StopWhistling() {
        for (Tween& loop : sequenceList) loop.Kill();
        StopSound();
        music->SetActive(false);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != prank_) Drag(obj, gesture);
    }
    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != prank_) Reject(obj);
    }

private:
    Ref<Node> prank_;
};

/// Hold the shower head until the water stops.
class Lv8 : public WhistlingLevel {
    static constexpr float kHoldSeconds = 1.2f;
    /// The spray's size when a finger has all but shut its holes.
    static constexpr Vec2 kChoked{0.8f, 0.3f};
    /// The spray's streams, in the order a finger puts them out: the last goes out as the hold is done.
    static constexpr std::array<std::string_view, 3> kStreams = {"outer", "inner", "middle"};
    static constexpr float kStreamFade = 0.15f;
    Ref<Node> waterpin, bubble;
    Ref<Node> pinNode;
    Tween loopSeqPin;
    /// Under a finger the spray shortens and goes out stream by stream, squirting out round the finger; it
    /// all comes back when it lets go.
    Tween choke;

    void Bind(Fields& f) override {
        WhistlingLevel::Bind(f);
        f("waterpin", waterpin)("bubble", bubble);
    }

    void OnStart() override {
        pinNode = waterpin->Find("pin");
        StartWhistling(8, pinNode);
        ShowBubbleAnimation();
    }

    void OnTouchStart(Ref<Node> obj, const Gesture&) override {
        if (obj != pinNode) return;
        loopSeqPin.Kill();
        loopSeqPin = Sequence().InsertCallback(kHoldSeconds, [this] { OnShowHead(); });
        Choke();
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override {
        WhistlingLevel::OnTouchEnd(obj, gesture);
        if (obj != pinNode) return;
        loopSeqPin.Kill();
        LetFlow();
    }

    Ref<Node> Spray() const { return pinNode->Find("p1"); }
    Ref<Node> Squirt() const { return pinNode->Find("squirt"); }

    void Choke() {
        choke.Kill();
        choke = Sequence()
                    .Append(Animate(Spray()).Scale(kChoked, kHoldSeconds))
                    .Join(Animate(Squirt()).Fade(1, 0.1f));
        const float step = kHoldSeconds / static_cast<float>(kStreams.size());
        for (std::size_t i = 0; i < kStreams.size(); ++i)
            choke.Insert(step * static_cast<float>(i + 1) - kStreamFade,
                         Animate(Spray()->Find(kStreams[i])).Fade(0, kStreamFade));
    }

    void LetFlow() {
        constexpr float kBack = 0.25f;
        choke.Kill();
        choke =
            Sequence().Append(Animate(Spray()).Scale({1, 1}, kBack)).Join(Animate(Squirt()).Fade(0, kBack));
        for (const std::string_view stream : kStreams)
            choke.Join(Animate(Spray()->Find(stream)).Fade(1, kBack));
    }

    void ShowBubbleAnimation() {
        for (const Ref<Node>& foam : bubble->Children()) {
            const float y = foam->LocalPosition().y;
            sequenceList.push_back(Sequence()
                                       .AppendInterval(0.2f * static_cast<float>(foam->SiblingIndex()))
                                       .Append(Animate(foam).MoveLocalY(y + 2, 0.2f))
                                       .Append(Animate(foam).MoveLocalY(y, 0.2f))
                                       .AppendInterval(0.2f)
                                       .LoopForever());
        }
    }

    void OnShowHead() {
        Win();
        StopWhistling();
        SwitchLook(pinNode, "p1", "p2");
        choke.Kill();
        choke = Animate(Squirt()).Fade(0, kStreamFade);
        Grumble(man, 0.3f, 0.8f);
    }
};
TRICKLET_COMPONENT_AS(Lv8, "Fool.Lv8");

/// Spread two fingers on the painting until it tears.
class Lv9 : public WhistlingLevel {
    Ref<Node> draw;
    Sound lv_9_bad;

    void Bind(Fields& f) override {
        WhistlingLevel::Bind(f);
        f("draw", draw)("lv_9_bad", lv_9_bad);
    }

    void OnStart() override { StartWhistling(9, draw); }

    void OnTouchScale(Ref<Node> obj, const Gesture& gesture, float startDistance) override {
        if (obj != draw || gesture.twoFingerDistance / startDistance <= 1.6f) return;
        Win();
        StopWhistling();
        PlaySound(lv_9_bad);
        SwitchLook(draw, "d1", "d2");
        Grumble(man, 0.3f, 0.9f);
    }
};
TRICKLET_COMPONENT_AS(Lv9, "Fool.Lv9");

}  // namespace tricklet::Fool
