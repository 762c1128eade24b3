#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/motion/Curve.h"

namespace tricklet {

/// One number of a node that a clip can move. `Active` is 0 or 1. A relative clip adds to those up to
/// `Height` and multiplies the scales.
enum class Channel {
    X,
    Y,
    Rotation,
    Width,
    Height,
    ScaleX,
    ScaleY,
    Opacity,
    Red,
    Green,
    Blue,
    Alpha,
    Fill,
    Active
};

/// A clip as it was read from a template. Times are seconds from its beginning.
struct Clip {
    struct Track {
        Ref<Node> node;
        Channel channel;
        std::vector<Curve::Key> keys;
    };
    struct Page {
        float time = 0;
        Sprite sprite;
    };
    struct FlipBook {
        Ref<Node> node;
        std::vector<Page> pages;
    };
    struct Event {
        float time = 0;
        std::string handler;
    };

    float seconds = 0;
    /// How long it takes to ease in from the pose before it.
    float blend = 0;
    bool loop = false;
    /// Positions, rotations and sizes add to the rest pose, and scales multiply it.
    bool relative = false;
    std::vector<Track> tracks;
    std::vector<FlipBook> flipBooks;
    /// In order of time.
    std::vector<Event> events;
};

}  // namespace tricklet
