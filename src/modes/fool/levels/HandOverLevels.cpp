#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Bruno takes whatever is dropped on him, looks at it, and gives it back.
/// His looks are "b1" (idle) and "b2" (holding), whose "target" has a namesake of every item.
class HandOverLevel : public FoolLevel {
protected:
    Ref<Node> man, thing;
    /// Nothing can be moved while he holds something.
    bool isAnimation = false;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("thing", thing);
    }

    /// Shows level `content`'s texts and lets the `thing`s answer fingers. Answers the one that plays the
    /// prank, "t1".
    Ref<Node> StartHandOver(int content) {
        SetContent(content);
        SetMoveEventOnChildren(thing);
        return thing->Find("t1");
    }

    bool IsOnMan(Vec2 point) const { return man->Find("b1")->Contains(point); }
    Ref<Node> Hand() const { return man->Find("b2/target"); }

    void HandOver(Ref<Node> item) {
        isAnimation = true;
        item->SetActive(false);
        item->SetLocalPosition(GetGameObjectPos(item));
        ShowOnly(man, "b2");
        ShowOnly(Hand(), item->Name());
    }

    void HandOverInVain(Ref<Node> item) {
        HandOver(item);
        GameErr(man->Find("b1")->Position());
        After(0.8f, [this, item] {
            ShowOnly(man, "b1");
            item->SetActive(true);
            isAnimation = false;
        });
    }
};

/// Let go of the bottle above his head, and it knocks on his hard hat.
class Lv4 : public HandOverLevel {
    Ref<Node> eventRect, knockSpot;
    Sound lv_4_qiaoji;
    Ref<Node> bottleNode;
    /// Only one item is dragged at a time.
    Ref<Node> moveObj;

    void Bind(Fields& f) override {
        HandOverLevel::Bind(f);
        f("eventRect", eventRect)("knockSpot", knockSpot)("lv_4_qiaoji", lv_4_qiaoji);
    }

    void OnStart() override { bottleNode = StartHandOver(4); }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (isAnimation) return;
        if (!moveObj) moveObj = obj;
        if (obj == moveObj) Drag(obj, gesture);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (isAnimation || obj != moveObj) return;
        moveObj = {};
        const bool bottle = obj == bottleNode;
        const Vec2 point{obj->Position().x, bottle ? obj->WorldBounds().min.y : obj->Position().y};
        if (bottle && eventRect->Contains(point)) return Knock();
        if (IsOnMan(point)) return HandOverInVain(obj);
        SendHome(obj);
    }

    void Knock() {
        Win();
        bottleNode->SetRotation(90);
        KnockTwice(bottleNode, knockSpot->Position(), 135, 90, 0.2f, lv_4_qiaoji)
            .AppendCallback([this] {
                ShowOnly(man, "b3");
                PlaySound(lv_1_anger);
            })
            .InsertCallback(1.3f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv4, "Fool.Lv4");

/// Shake the cola until it fizzes, then hand it to him.
class Lv6 : public HandOverLevel {
    Sound lv_6_kele;
    static constexpr int kMovesPerLook = 8;
    Ref<Node> cokeNode;
    /// Fast movements of the cola in this drag, since its look last changed.
    int moveCount = 0;

    void Bind(Fields& f) override {
        HandOverLevel::Bind(f);
        f("lv_6_kele", lv_6_kele);
    }

    void OnStart() override { cokeNode = StartHandOver(6); }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (isAnimation) return;
        Drag(obj, gesture);
        if (obj != cokeNode || Shows("t3") || !IsFasterThan(gesture, 35) || ++moveCount < kMovesPerLook)
            return;
        moveCount = 0;
        ShowCoke(Shows("t1") ? "t2" : "t3");
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (isAnimation) return;
        moveCount = 0;
        if (!IsOnMan(obj->Position())) return Reject(obj);
        if (obj != cokeNode || !Shows("t3")) return HandOverInVain(obj);

        Win();
        HandOver(obj);
        After(0.3f, [this] {
            PlaySound(lv_6_kele);
            ShowOnly(man, "over");
        });
        After(0.9f, [this] { ShowOnly(man, "b3"); });
        After(1.5f, [this] { GameOver(); });
    }

    bool Shows(std::string_view look) const { return cokeNode->Find(look)->IsActiveSelf(); }

    void ShowCoke(std::string_view look) {
        ShowOnly(cokeNode, look);
        ShowOnly(Hand()->Find("t1"), look);
    }
};
TRICKLET_COMPONENT_AS(Lv6, "Fool.Lv6");

}  // namespace tricklet::Fool
