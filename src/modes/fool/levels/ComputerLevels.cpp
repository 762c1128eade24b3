#include "engine/input/Input.h"
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Bruno at his computer game. Its button darkens the screen, but only for a moment.
class ComputerLevel : public FoolLevel {
protected:
    Ref<Node> man, computer, line, trashcan;
    Sound lv_3_duandian, lv_3_game;
    Tween loopSeq;
    /// Runs from a power cut until he has put it right.
    Tween outage;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("computer", computer)("line", line)("trashcan", trashcan)(
            "lv_3_duandian", lv_3_duandian)("lv_3_game", lv_3_game);
        f.Handler("OnClickButton", [this] { OnClickButton(); });
    }

    /// The cord has been given a tug.
    virtual void OnClickLine() = 0;

    void StartPlaying() {
        for (const Ref<Node>& look : man->Children()) {
            if (look->ChildCount() > 0) SetMoveEvent(look->Child(0));
        }
        SetMoveEvent(line);
        LoopAudio();
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != line) return Drag(obj, gesture);
        if (IsFasterThan(gesture, 10)) OnClickLine();
    }

    void OnClickButton() {
        if (!IsOver() && !outage.IsActive()) Interrupt("m2", 1.1f);
    }

    void LoopAudio() {
        loopSeq = Every(6, [this] { PlaySound(lv_3_game); });
    }

    void CutPower() {
        outage.Kill();
        loopSeq.Kill();
        StopSound();
        PlaySound(lv_3_duandian);
        computer->Find("w2")->SetActive(true);
    }

    /// Cuts the power for `seconds`, during which he takes on that look.
    void Interrupt(std::string look, float seconds) {
        CutPower();
        outage = Sequence()
                     .InsertCallback(0.6f, [this, look = std::move(look)] { ShowOnly(man, look); })
                     .InsertCallback(seconds, [this] {
                         LoopAudio();
                         ShowOnly(man, "m1");
                         SwitchLook(line, "l2", "l1");
                         computer->Find("w2")->SetActive(false);
                     });
    }

    void LoseTemper() {
        PlaySound(lv_1_anger);
        ShowOnly(man, "m3");
    }
};

/// Give the cord a tug.
class Lv3 : public ComputerLevel {
    void Bind(Fields& f) override {
        ComputerLevel::Bind(f);
        f.Handler("OnClickTrashcan", [this] { Wobble(trashcan, 5, 0.05f).SetLoops(2); });
    }

    void OnStart() override {
        SetContent(3);
        StartPlaying();
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != line) SendHome(obj);
    }

    void OnClickLine() override {
        Win();
        CutPower();
        SwitchLook(line, "l1", "l2");
        After(0.6f, [this] { LoseTemper(); });
        After(1.2f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv3, "Fool.Lv3");

/// He only plugs the cord in again. Turn the phone upside down to tip a mouse out of the bin, and drop
/// the mouse on the cord.
class Lv15 : public ComputerLevel {
    Ref<Node> mouse;
    bool isShowMouse = false;
    Tween trashSeq;

    void Bind(Fields& f) override {
        ComputerLevel::Bind(f);
        f("mouse", mouse);
    }

    void OnStart() override {
        SetContent(15);
        StartPlaying();
        trashSeq = Wobble(trashcan, 5, 0.1f).AppendInterval(0.8f).LoopForever();
    }

    void Update() override {
        if (!isShowMouse && Input::I().Acceleration().y >= 0.3f) ShowMouse();
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj == line || outage.IsActive()) return;
        if (obj != mouse || !line->Find("rect")->Contains(mouse->Position())) return Reject(obj);

        Win();
        StopSound();
        loopSeq.Kill();
        Sequence()
            .Append(Animate(mouse).Move(line->Find("biteSpot")->Position(), 0.3f))
            .AppendCallback([this] {
                computer->Find("w2")->SetActive(true);
                SwitchLook(mouse, "m1", "m2");
            })
            .InsertCallback(0.6f,
                            [this] {
                                PlaySound(lv_3_duandian);
                                SwitchLook(line, "l1", "l3");
                            })
            .InsertCallback(0.9f, [this] { LoseTemper(); })
            .InsertCallback(1.7f, [this] { GameOver(); });
    }

    void OnClickLine() override {
        if (outage.IsActive()) return;
        SwitchLook(line, "l1", "l2");
        Interrupt("m4", 1.2f);
    }

    /// The bin tips over, 20 pixels to the lower left, and the mouse peeps out of it upright; 0.3 s later it
    /// sits one mouse to the left, where it is picked up and where it goes back to.
    void ShowMouse() {
        isShowMouse = true;
        trashSeq.Kill();
        const Vec2 tipped = trashcan->Parent()->ToLocal(trashcan->Position() + Vec2{-20, -20});
        Sequence()
            .Append(Animate(trashcan).MoveLocal(tipped, 0.3f))
            .Join(Animate(trashcan).Rotate(90, 0.3f))
            .AppendInterval(0.2f)
            .AppendCallback([this] {
                trashcan->Find("lodger")->SetActive(false);
                mouse->SetActive(true);
                mouse->SetParent(trashcan->Find("m"), Keep::LocalPose);
                mouse->SetLocalPosition({});
                mouse->SetRotation(-90);
                wayOut = mouse->Position() - Vec2{GetBaseScale() * mouse->Size().x, 0};
            })
            .AppendInterval(0.3f)
            .AppendCallback([this] {
                mouse->SetParent(&GetNode());
                mouse->SetRotation(0);
                mouse->SetPosition(wayOut);
                SetMoveEvent(mouse);
            });
    }

    /// On the screen, where the mouse comes to rest beside the bin.
    Vec2 wayOut;
};
TRICKLET_COMPONENT_AS(Lv15, "Fool.Lv15");

}  // namespace tricklet::Fool
