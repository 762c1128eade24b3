/*
 * Chains three stages: feeding, an automatic scene in which the boy changes rows, and a seating
 * puzzle. Two accepted feedings lead through Feed to Puff, whose timeline ends in SeatBoy.
 * JudgeSeats compares curGirlSeat with curBoySeat both when the boy arrives and when the girl is
 * dropped, so she may take her seat before or after him.
 */
#include "engine/motion/ClipPlayer.h"
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Feed the performer twice, and his puff of smoke brings the boy to the front row. Seat the girl beside him.
class Level_SF2 : public SpringFestivalLevel {
    /// Seats 0 to 2 are the back row, 3 to 5 the front row.
    static constexpr int kFrontLeft = 3, kFrontMiddle = 4, kFrontRight = 5;
    enum Face { kHappy, kStartled, kLonely };

    Ref<OperateCell> cellMilk, cellFood, checkCell, girlCell;
    std::vector<Ref<Node>> seatTrans, boyObjs, peopleFaceObjs, girlFaces;
    Ref<ClipPlayer> manSpine, fartSpine;
    int curGirlSeat = 1, resultIndex = 0;
    /// None while he is on his way.
    std::optional<int> curBoySeat;
    Tween tween;

    void Bind(Fields& f) override {
        f("cellMilk", cellMilk)("cellFood", cellFood)("checkCell", checkCell)("girlCell", girlCell);
        f("seatTrans", seatTrans)("boyObjs", boyObjs)("peopleFaceObjs", peopleFaceObjs)("girlFaces",
                                                                                        girlFaces);
        f("manSpine", manSpine)("fartSpine", fartSpine);
    }
    void Init() override {
        Puzzle::Init();
        tween.Kill();
        curGirlSeat = 1;
        curBoySeat = 0;
        resultIndex = 0;
        PutHome({cellMilk, cellFood, girlCell});
        manSpine->PlayLoop("idle");
        Deactivate(fartSpine);
        Deactivate(peopleFaceObjs);
        ActivateOnly(boyObjs, 0);
        ActivateOnly(girlFaces, kHappy);
    }
    void OnPress() override {
        if (target == cellMilk) Activate(peopleFaceObjs[0]);
        if (target == cellFood) Activate(peopleFaceObjs[1]);
        if (Nodes{cellMilk, cellFood, girlCell}.Contains(target)) target->GetNode().BringToFront();
    }
    void OnRelease() override {
        Deactivate(peopleFaceObjs);
        if (target == cellMilk) Feed("niunai", 1);
        if (target == cellFood) Feed("chidigua", 1.333f);
        if (target == girlCell) DropGirl();
    }

    void Feed(std::string_view clip, float seconds) {
        if (PieceUnder(target) != checkCell) return Reject(target, kReturnSeconds);
        ++resultIndex;
        Deactivate(target);
        manSpine->Play(clip);
        // A second feeding during the first clip cancels the first callback, so only the later one
        // runs and Puff starts once.
        tween.Kill();
        tween = Sequence().InsertCallback(seconds, [this] {
            manSpine->PlayLoop("idle");
            if (resultIndex > 1) Puff();
        });
    }
    void Puff() {
        curBoySeat.reset();
        Cue("fed");
        ActivateOnly(girlFaces, kStartled);
        Activate(fartSpine);
        fartSpine->Play("animation");
        tween = Sequence();
        for (int picture = 1; picture <= 4; ++picture) {
            // The pictures change at 2.0, 2.4, 2.8 and 3.2 seconds, and SeatBoy follows at 3.6.
            // The number is captured by value because the callbacks run after the loop has ended.
            tween.InsertCallback(1.6f + 0.4f * picture, [this, picture] { ActivateOnly(boyObjs, picture); });
        }
        tween.InsertCallback(2.8f, [this] { ActivateOnly(girlFaces, kLonely); });
        tween.InsertCallback(3.6f, [this] { SeatBoy(); });
    }
    void SeatBoy() {
        // He takes seat 5 unless the girl has it, and then seat 4, so a girl already on 5 wins as
        // soon as he arrives.
        curBoySeat = curGirlSeat == kFrontRight ? kFrontMiddle : kFrontRight;
        ActivateOnly(boyObjs, 5);
        boyObjs[5]->SetPosition(seatTrans[*curBoySeat]->Position());
        JudgeSeats();
        // She may be in the player's hand at this moment.
        if (win) SeatGirl();
    }
    void DropGirl() {
        const Ref<Node> under = PieceUnder(girlCell);
        // A miss gives the index one past the last seat, which the next test refuses. While
        // curBoySeat is empty it equals no seat, so nothing is blocked on his account.
        const int seat = static_cast<int>(std::ranges::find(seatTrans, under) - seatTrans.begin());
        if (seat < std::ssize(seatTrans) && seat != curGirlSeat && seat != curBoySeat) {
            curGirlSeat = seat;
        } else {
            Fail(girlCell);
        }
        SeatGirl();
        JudgeSeats();
    }
    void SeatGirl() { Glide(girlCell, seatTrans[curGirlSeat]->Position(), kReturnSeconds); }
    void JudgeSeats() {
        // An empty optional compares less than any number, so this is false while he is on his
        // way.
        const bool boyInFront = curBoySeat >= kFrontMiddle;
        const bool sameRow = boyInFront ? curGirlSeat >= kFrontLeft : curGirlSeat == 1;
        ActivateOnly(girlFaces, sameRow ? kHappy : kLonely);
        // Seat 3 is in his row but two away from seat 5, so it makes her happy without winning. He
        // sits on 4 only if she was on 5 already.
        if (!boyInFront || curGirlSeat < kFrontMiddle) return;
        girlCell->GetNode().SetScale({curBoySeat == kFrontMiddle ? -1.f : 1.f, 1});
        Solve({}, 0.3f);
    }
};
TRICKLET_COMPONENT(Level_SF2);

}  // namespace tricklet
