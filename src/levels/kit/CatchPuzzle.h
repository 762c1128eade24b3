#pragma once

#include <string>
#include <vector>

#include "app/ui/OptionsPool.h"
#include "app/widgets/TimmerText.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A piece that a finger held anywhere on the screen slides left and right: only the finger's movement
/// counts, so a touch far from the piece does not make it jump. It stays between the x of two borders.
struct Steering {
    static constexpr float kNoHold = -9999;

    /// The finger's x less the piece's when the hold began.
    float offPos = kNoHold;

    /// For each step: while the finger is down, puts `piece` under it on the height `lineY`.
    void Step(const Ref<Node>& piece, const Ref<Node>& borderL, const Ref<Node>& borderR, float lineY);
    /// For `OnRelease`, and `Init`: the next touch steers from where the piece stands.
    void LetGo() { offPos = kNoHold; }
};

/// The catching games: every `downInterval` seconds a thing appears at a random x on `borderT` and falls to
/// the bottom of the play area, and the finger slides the catcher `moveRect` along `borderB`. Things named
/// "true" must be caught (`winLimit` of them win) and "false" ones must not; a "true" one that touches the
/// floor line `planeCol` restarts the level, and so does a "false" one caught. Whatever is judged first in a
/// step decides it: a contact after a tick or a cross counts for nothing.
///
/// A "true" one that lands beside the catcher, within `nearMargin` of `nearL` or `nearR` (markers at its
/// edges, moving with it), cues "nearMiss".
///
/// The template gives the fields below and `boomObj`, a falling thing with a trigger collider. A level says
/// what each thing is as it appears (`Dress`) and what a catch does with it (`Keep`).
class CatchPuzzle : public ArcadePuzzle {
protected:
    Ref<RabbitCollision> tarCol, planeCol;
    Ref<Node> moveRect, borderL, borderR, borderB, borderT, nearL, nearR;
    Ref<TimmerText> timmerText;
    OptionsPool<Image> boomPool;
    std::vector<Sprite> sprites;
    float downSpeedMin = 2, downSpeedMax = 3, downInterval = 1.2f;
    int winLimit = 3;

    /// Things that fell and are not yet back in the pool, caught ones included.
    std::vector<Ref<Image>> boomList;
    Steering steering;
    float timmer = 0;
    /// Good things caught.
    int index = 0;
    /// The good thing in the air that is nearest the ground, if any.
    Ref<Node> lowestGood;

    void Bind(Fields& f) override;
    void Start() override;
    /// Call this first.
    void Init() override;
    /// Call this first.
    void OnUpdate() override;
    void OnRelease() override;

    /// Gives a thing that is about to fall, already under `content`, its name ("true" or "false") and
    /// picture.
    virtual void Dress(const Ref<Image>& item) = 0;
    /// A good thing was caught, and stopped; `index` already counts it.
    virtual void Keep(const Ref<Image>& item) = 0;

private:
    void Spawn();
    void TarCol_TriggetAction(const Ref<Node>& other);
    void PlaneCol_TriggetAction(const Ref<Node>& other);
    void FindLowestGood();
    void StopAll();
    void Lose();
};

}  // namespace tricklet
