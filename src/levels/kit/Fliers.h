#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/ui/OptionsPool.h"
#include "engine/Object.h"
#include "engine/assets/Template.h"
#include "level/actors/BallController.h"

namespace tricklet {

// Dodging games in a physics scene: things fly in from the edges of a box at a figure that the finger steers.

/// A box in the physics scene, from the screen positions of four markers of the level.
struct SceneBorder {
    float left = 0, right = 0, top = 0, bottom = 0;

    static SceneBorder Of(const Ref<Node>& left, const Ref<Node>& right, const Ref<Node>& top,
                          const Ref<Node>& bottom);
    /// Beyond an edge; a point on one is inside.
    bool Outside(Vec2 point) const {
        return point.x > right || point.x < left || point.y > top || point.y < bottom;
    }
    /// A random point of a random edge, each edge as likely as the others.
    Vec2 RandomEdgePoint() const;
};

/// Moves `handle` to follow the finger from where it stood, kept between the four markers (screen
/// positions); `offset` is none at the start of each touch, and then the finger's offset from it.
void FollowWithin(const Ref<Node>& handle, Vec2 pointer, std::optional<Vec2>& offset, const Ref<Node>& left,
                  const Ref<Node>& right, const Ref<Node>& top, const Ref<Node>& bottom);

/// Balls from a pool that grow in where they appear and then fly in a straight line at where their target was
/// when they appeared. Only a launched ball can leave: one that appears on an edge is not already out.
class Fliers {
public:
    Fliers() = default;
    explicit Fliers(Template ball) : pool_(std::move(ball)) {}

    /// A ball at `at` under `parent`, growing from nothing over `growSeconds` (the tweens of `owner`), and
    /// then launched at `speed` towards `target`, as `target` stands now.
    Ref<BallController> Spawn(Object& owner, const Ref<Node>& parent, Vec2 at, Vec2 target, float growSeconds,
                              float speed);
    /// Takes every launched ball that is outside `border` out of play, calling `left` with each; when `left`
    /// answers false the sweep stops there.
    void Sweep(const SceneBorder& border, const std::function<bool(const Ref<BallController>&)>& left);
    /// Calls `cue` once for each launched ball that passes `target` within `within`: as it gets level with
    /// `target` along its line of flight, however `target` moves. Call it every step.
    void WatchPasses(Vec2 target, float within, const std::function<void()>& cue);
    /// Takes every ball out of play.
    void Clear();
    bool Has(const Ref<Node>& node) const;

private:
    struct Flier {
        Ref<BallController> ball;
        bool launched = false, passed = false;
        /// Its line of flight.
        Vec2 way;
    };

    void PutBack(const Ref<BallController>& ball);

    OptionsPool<BallController> pool_;
    std::vector<Flier> inPlay_;
};

}  // namespace tricklet
