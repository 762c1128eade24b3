#pragma once

#include <functional>
#include <string_view>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level in which the sun is dragged to its place in the sky and then glows. The template gives the sun
/// `sunCell`, its start `oldPos` (or a field of the level's own name), its place `sunTarRect`, how near
/// counts (`sunDisLimit`, between anchored positions, so the sun and its place share a parent), and the halo
/// `sunHaloImg`, which pulses from its resting colour `haloCol` to white at `haloAlpha` and back, `haloSp`
/// seconds each way.
class SunPuzzle : public Puzzle {
protected:
    static constexpr float kSunGlide = 0.5f;

    /// For `Bind`, with the name of the field that gives the sun's start.
    void BindSun(Fields& f, std::string_view start = "oldPos");
    /// For `Init`: the sun at its start, draggable again; the halo hidden, still, at rest.
    void ResetSun();
    /// Whether the sun was let go near enough to its place.
    bool SunPlaced() const;
    /// The sun stops being draggable and glides onto its place; then the halo shows and pulses without end.
    /// `stepped` runs at the end of each way of the pulse.
    void SettleSun(std::function<void()> stepped);
    /// A drop too far away: the sun glides back to its start, with the cross.
    void RejectSun();
    /// The halo back at rest, and shown still.
    void StopHalo();

    Ref<OperateCell> sunCell;
    Ref<Node> oldPos, sunTarRect;
    Ref<Image> sunHaloImg;
    Color haloCol;
    float sunDisLimit = 100, haloSp = 0.5f, haloAlpha = 0.8f;

private:
    Tween halo_;
};

}  // namespace tricklet
