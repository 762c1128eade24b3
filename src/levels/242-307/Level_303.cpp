/*
 * Runs a cycle with one figure up at a time: `InitRandomHole` picks the animal or the man and
 * raises it, `OnUpdate` counts its time, and `Lower` sinks it and hooks the hole's callback to
 * `InitRandomHole` for the next. A tap on a figure still up takes over from the clock: `OnClick`
 * sets `mask`, which halts both the clock and further taps, and swings the hammer. `AnimalHit`
 * then either rejoins the cycle through `Lower` or solves the level, while `ManHit` fails it.
 */
#include <string>

#include "app/widgets/TimmerText.h"
#include "engine/Log.h"
#include "level/cells/Hole.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// An animal or a man rises from a random hole, a different one each time, and stays up for a while. A tap
/// on the animal while it is up swings the hammer at it: three hits win. A hit on the man restarts the
/// level. An animal tapped as it sinks again is missed, and cues "nearMiss".
class Level_303 : public ArcadePuzzle {
    enum Picture { kManNormal, kManHit, kAnimalNormal, kAnimalHit };
    static constexpr int kHitsToWin = 3;

    Ref<OperateCell> resultMan, resultAnimal;
    std::vector<Ref<Hole>> holes;
    Ref<Node> hammerRoot, hammerPosMan, hammerPosAnimal;
    Ref<Image> manFace, animalFace;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    float hammerRotate = 80, hammerRotateSp = 0.15f, idleMin = 0.8f, idleMax = 1.4f, hammerIdle = 0.5f;
    Ref<TimmerText> timmerText;

    /// Animals hit.
    int state = 0;
    // True from the rise until the time runs out or the hammer is sent, so it also tells a figure
    // that is up from one already sinking.
    bool timingAni = false, timingMan = false;
    float timmerAni = 0, timmerMan = 0, idleTimeAni = 0, idleTimeMan = 0;
    Ref<Hole> aniHole, manHole;
    /// The hole last used; kept across restarts.
    int randomIndex = 0;
    Tween tweener;

    void Bind(Fields& f) override {
        f("resultMan", resultMan)("resultAnimal", resultAnimal)("holes", holes)("hammerRoot", hammerRoot);
        f("hammerPosMan", hammerPosMan)("hammerPosAnimal", hammerPosAnimal)("manFace", manFace);
        f("animalFace", animalFace)("sprites", sprites)("hammerRotate", hammerRotate);
        f("hammerRotateSp", hammerRotateSp)("idleMin", idleMin)("idleMax", idleMax)("hammerIdle", hammerIdle);
        f("timmerText", timmerText);
        f.State("state", state)("timingAni", timingAni)("timingMan", timingMan);
    }
    void Init() override {
        ArcadePuzzle::Init();
        // `RandonIndex` would loop forever with a single hole, as it never returns the one last
        // used. The mask set here keeps `OnUpdate` and `OnClick` from running on the bad setup.
        if (holes.size() < 2 || sprites.size() <= kAnimalHit) {
            Log::Error("the game needs two holes at least, and four pictures");
            mask = true;
            return;
        }
        state = 0;
        timmerText->SetValue("0");
        InitRandomHole();
        hammerRoot->SetActive(false);
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (timingAni) timmerAni += Time::kStep;
        if (timingAni && timmerAni >= idleTimeAni) {
            timingAni = false;
            timmerAni = 0;
            Lower(aniHole);
        }
        if (timingMan) timmerMan += Time::kStep;
        if (timingMan && timmerMan >= idleTimeMan) {
            timingMan = false;
            timmerMan = 0;
            Lower(manHole);
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        const bool animal = cell == resultAnimal && timingAni;
        if (!animal && !(cell == resultMan && timingMan)) {
            // The animal was tapped with its clock off, so it is no longer up; a late tap on the
            // man passes without a cue.
            if (cell == resultAnimal) Cue("nearMiss");
            return;
        }
        // The mask only pauses the clock. Were the flag left set, the count would go on once the
        // mask is lifted and lower the same hole a second time.
        if (animal) {
            timingAni = false;
            timmerAni = 0;
        } else {
            timingMan = false;
            timmerMan = 0;
        }
        mask = true;
        hammerRoot->SetActive(true);
        Animate(hammerRoot).Kill();
        // The last swing left the hammer turned by `hammerRotate`, so each swing has to start
        // again from 0.
        hammerRoot->SetRotation(0);
        hammerRoot->SetPosition((animal ? hammerPosAnimal : hammerPosMan)->Position());
        tweener = Animate(hammerRoot).Rotate(hammerRotate, hammerRotateSp).OnComplete([this, animal] {
            animal ? AnimalHit() : ManHit();
        });
    }

    void InitRandomHole() {
        // A draw of -1 raises the animal, any other the man.
        if (Random::Int(-1, 1) == -1) {
            resultAnimal->GetNode().SetActive(true);
            resultMan->GetNode().SetActive(false);
            InitHoleAni();
        } else {
            resultMan->GetNode().SetActive(true);
            resultAnimal->GetNode().SetActive(false);
            InitHoleMan();
        }
    }
    // Draws again until the hole differs from the last: with three holes and 1 used last, the
    // result is 0 or 2. As `randomIndex` begins at 0, the very first figure never rises from hole
    // 0.
    int RandonIndex() const {
        int next = randomIndex;
        while (next == randomIndex) next = Random::Int(0, static_cast<int>(holes.size()));
        return next;
    }
    void InitHoleAni() {
        idleTimeAni = Random::Float(idleMin, idleMax);
        randomIndex = RandonIndex();
        aniHole = holes[randomIndex];
        aniHole->InHole(&resultAnimal->GetNode());
        animalFace->SetSprite(sprites[kAnimalNormal]);
        timmerAni = 0;
        timingAni = true;
    }
    void InitHoleMan() {
        idleTimeMan = Random::Float(idleMin, idleMax);
        randomIndex = RandonIndex();
        manHole = holes[randomIndex];
        manHole->InHole(&resultMan->GetNode());
        manFace->SetSprite(sprites[kManNormal]);
        timmerMan = 0;
        timingMan = true;
    }
    /// Down it goes, and the next one comes up.
    void Lower(const Ref<Hole>& hole) {
        if (!hole) return;
        // Set before `HoleOut`, so that the next figure is arranged for however soon the sinking
        // ends.
        hole->ChildOutAction = {this, &Level_303::InitRandomHole};
        hole->HoleOut();
    }
    void AnimalHit() {
        animalFace->SetSprite(sprites[kAnimalHit]);
        timmerText->SetValue(std::to_string(++state));
        // The hit picture stays for `hammerIdle` seconds before the outcome. Hits 1 and 2 sink the
        // animal and lift the mask; hit 3 solves the level with the mask still on.
        StartRoutine(waitInHole([this] {
            if (state < kHitsToWin) {
                Lower(aniHole);
                mask = false;
                hammerRoot->SetActive(false);
            } else {
                Solve(content);
            }
        }));
    }
    void ManHit() {
        manFace->SetSprite(sprites[kManHit]);
        FailAndRestart(content);
    }
    // `then` is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference would dangle once the caller's temporary is gone.
    Routine waitInHole(std::function<void()> then) {
        co_yield Seconds{hammerIdle};
        then();
    }
};
TRICKLET_COMPONENT(Level_303);

}  // namespace tricklet
