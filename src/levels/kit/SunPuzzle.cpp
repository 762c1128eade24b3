/*
 * Carries a dragged sun from its start to its place and lights its halo there. `BindSun` fills the
 * fields that the rest rely on, and `ResetSun` readies a try. After a drop, `SunPlaced` gives the
 * answer by which a level can choose `SettleSun` or `RejectSun`. `halo_` holds the pulse that
 * `SettleSun` starts, so that `ResetSun` and `StopHalo` can end it.
 */
#include "levels/kit/SunPuzzle.h"

namespace tricklet {

void SunPuzzle::BindSun(Fields& f, std::string_view start) {
    f("sunCell", sunCell)("haloCol", haloCol)(start, oldPos)("sunTarRect", sunTarRect)("sunHaloImg",
                                                                                       sunHaloImg);
    f("sunDisLimit", sunDisLimit)("haloSp", haloSp)("haloAlpha", haloAlpha);
}

void SunPuzzle::ResetSun() {
    sunCell->GetNode().SetPosition(oldPos->Position());
    sunCell->CanMove = true;
    Deactivate(sunHaloImg);
    // The pulse has no end of its own, so it is killed before the colour is set; otherwise its
    // next step would tint the halo again.
    halo_.Kill();
    Animate(sunHaloImg).Kill();
    sunHaloImg->SetColor(haloCol);
}

bool SunPuzzle::SunPlaced() const {
    return Distance(sunCell->GetNode().AnchoredPosition(), sunTarRect->AnchoredPosition()) <= sunDisLimit;
}

// With `haloSp` at 0.5, `stepped` runs every half second, twice for each full pulse.
void SunPuzzle::SettleSun(std::function<void()> stepped) {
    sunCell->CanMove = false;
    Glide(sunCell, sunTarRect->Position(), kSunGlide, {this, [this, stepped = std::move(stepped)] {
                                                           Activate(sunHaloImg);
                                                           halo_ =
                                                               Animate(sunHaloImg)
                                                                   .Tint(Color{1, 1, 1, haloAlpha}, haloSp)
                                                                   .LoopForever(Loop::Yoyo)
                                                                   .OnStepComplete(stepped);
                                                       }});
}

void SunPuzzle::RejectSun() {
    Glide(sunCell, oldPos->Position(), kSunGlide);
    Fail(sunCell);
}

void SunPuzzle::StopHalo() {
    halo_.Kill();
    sunHaloImg->SetColor(haloCol);
}

}  // namespace tricklet
