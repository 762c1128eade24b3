#pragma once

#include <filesystem>

#include "engine/Node.h"
#include "engine/draw/Bitmap.h"

namespace tricklet {

/// Draws off the screen. Each call throws when the machine can't.
namespace Capture {

/// Whether the engine has a renderer and a rasteriser at all.
bool IsAvailable();
/// The screen as it is now, at `scale` pixels to one of its own.
Bitmap Screen(float scale = 1);
/// The part `area` of the screen with nothing in it but `root` and below, which may stand backstage.
Bitmap Tree(const Node& root, Rect area, float scale = 1, Color background = {});
/// Draws the screen as `Screen` does and waits until software GL has finished it, but reads back only one
/// pixel: what a frame costs to draw, without the copy that only a capture needs.
void DrawScreen(float scale = 1);
/// Replaces the file.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Capture

}  // namespace tricklet
