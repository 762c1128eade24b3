#pragma once

#include <map>

#include "engine/motion/Clip.h"

namespace tricklet {

/// Writes clips' poses to their nodes, and remembers how the nodes stood at rest. A value that
/// something else sets in between becomes the new rest value.
class Poser {
public:
    /// Notes the present pose as the one to blend from.
    void BeginClip();
    /// `weight` goes from 0 (the pose at `BeginClip`) to 1 (the clip's). What earlier clips moved and
    /// this one does not returns to rest.
    void Show(const Clip& clip, float time, float weight);

private:
    struct Slot {
        float rest = 0, written = 0, blendFrom = 0;
        /// Away from rest because of a clip.
        bool moved = false;
        bool inClip = false;
    };
    struct SpriteSlot {
        Sprite rest, written;
        bool moved = false, inClip = false;
    };

    static void Write(Node& node, Channel channel, Slot& slot, float value, float weight);
    Slot& SlotOf(const Node& node, Channel channel);
    void ShowPage(Node& node, const Sprite* page);

    std::map<std::pair<ObjectId, Channel>, Slot> slots_;
    std::map<ObjectId, SpriteSlot> spriteSlots_;
};

}  // namespace tricklet
