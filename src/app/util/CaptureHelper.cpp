/*
 * Draws a card on a backstage copy of the canvas and writes the middle of it to a PNG file.
 * `Capture` sets up the copy, moves the card onto it and starts `CaptureWait`, which lets the
 * layout settle, has `CaptureCamera` draw and save, reports success and destroys the helper.
 * `CaptureYield` does the same but lasts until the helper is gone. `Resize` stands apart and works
 * on any bitmap.
 */
#include "app/util/CaptureHelper.h"

#include <cmath>

#include "app/services/SDKManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Capture.h"
#include "engine/ui/Layout.h"

namespace tricklet {
namespace {

/// How many whole pixels `units` take of a side that is `canvas` units and `screen` pixels long.
float PixelsOf(double units, double canvas, double screen) {
    // Rounds down to whole pixels and stays within the side: 1030 units of a 1080-unit canvas on a
    // 720-pixel screen are 686.67, so 686.
    return static_cast<float>(std::min(std::floor(units * screen / canvas), screen));
}

/// Each of the four channels by itself.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, float share) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float channel = std::lerp(float(from >> shift & 0xFF), float(to >> shift & 0xFF), share);
        mixed |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return mixed;
}

/// The two source pixels between which a scaled pixel's centre falls, along one side.
struct Between {
    Between(int index, int size, int sourceSize) {
        // Compares pixel centres, not edges. Shrinking 4 pixels to 2, index 0 falls at 0.5,
        // halfway between source pixels 0 and 1. Enlarging 2 to 4, it falls at -0.25, which the
        // clamp moves to 0.
        const float at = std::clamp((index + 0.5f) * sourceSize / size - 0.5f, 0.f, sourceSize - 1.f);
        first = static_cast<int>(at);
        // At the last source pixel both indices are the same, so the far edge never reads outside
        // the bitmap.
        second = std::min(first + 1, sourceSize - 1);
        share = at - first;
    }

    int first, second;
    float share;
};

}  // namespace

TRICKLET_COMPONENT(CaptureHelper);

void CaptureHelper::Capture(int type, Ref<Node> capObj, Callback<Platform> written, Platform platform) {
    // The stand-in canvas lies exactly over the real one, but backstage.
    const Scene& scene = Scene::I();
    GetNode().SetParent({}, Keep::LocalPose);
    // With the real canvas's size and scale, a canvas unit covers as many pixels here as on
    // screen.
    capCanvas->SetSize(scene.Canvas().Size());
    capCanvas->SetScale(scene.Canvas().Scale());
    capCanvas->SetPosition(scene.ScreenSize() / 2);
    capCanvas->SetActive(true);

    capObj->SetParent(capCanvas, Keep::LocalPose);
    capObj->SetScale(1);
    capObj->SetLocalPosition({});
    capObj->SetActive(true);
    StartRoutine(
        CaptureWait(SDKManager::GetCaptureFilePath(type).value_or(""), std::move(written), platform));
}

Routine CaptureHelper::CaptureYield(int type, Ref<Node> capObj, Callback<Platform> written,
                                    Platform platform) {
    // `CaptureWait` destroys this component, so the loop watches a `Ref` to learn when that has
    // happened.
    const Ref<CaptureHelper> self = this;
    Capture(type, capObj, std::move(written), platform);
    while (IsLive(self)) co_yield NextStep{};
}

Routine CaptureHelper::CaptureWait(std::string filePath, Callback<Platform> written, Platform platform) {
    // The card's components start in one step, and what they change is laid out by the next.
    co_yield NextStep{};
    co_yield NextStep{};
    if (CaptureCamera(filePath)) written(platform);
    // Comes after `written`, so the helper still exists during the callback, and runs after a
    // failed save too.
    GetNode().Destroy();
}

bool CaptureHelper::CaptureCamera(const std::string& filePath) const {
    const Vec2 screen = Scene::I().ScreenSize(), canvas = capCanvas->Size();
    const Vec2 size{PixelsOf(kPictureSize.x, canvas.x, screen.x),
                    PixelsOf(kPictureSize.y, canvas.y, screen.y)};
    // Whole pixels again: a 686-pixel picture on a 719-pixel screen leaves 33, and starts at 16,
    // not 16.5.
    const Vec2 corner{std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2)};
    Layouts::Rebuild(capCanvas);

    bool written = true;
    try {
        Capture::SavePng(Capture::Tree(*capCanvas, {corner, corner + size}, 1, background), filePath);
    } catch (const std::exception& failure) {
        Log::Warning("the picture was not saved: {}", failure.what());
        // The exception ends here as `false`, so that `CaptureWait` skips the callback but still
        // reaches its clean-up.
        written = false;
    }
    Log::Info("截屏地址: {}", filePath);
    Log::Info("检查文件是否存在：{}", written ? "True" : "False");
    return written;
}

Bitmap CaptureHelper::Resize(const Bitmap& source, int width, int height) {
    Bitmap scaled(width, height);
    // An empty source has no pixel to read, and `Between` would clamp to a range that ends below
    // its start.
    if (source.pixels.empty()) return scaled;
    for (int y = 0; y < height; ++y) {
        const Between rows(y, height, source.height);
        for (int x = 0; x < width; ++x) {
            const Between columns(x, width, source.width);
            const auto across = [&](int row) {
                return Mix(source.At(columns.first, row), source.At(columns.second, row), columns.share);
            };
            // Blends along both rows first, then between the two results.
            scaled.At(x, y) = Mix(across(rows.first), across(rows.second), rows.share);
        }
    }
    return scaled;
}

}  // namespace tricklet
