#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/draw/Bitmap.h"
#include "sdk/bridge/HostAgent.h"

namespace tricklet {

/// Turns a card into the PNG file that the native side shares or saves. Instantiate "Modules/CaptureHelper"
/// for each picture: it takes the card over, and destroys it with itself when it is done.
class CaptureHelper : public Component {
public:
    using Platform = HostSDK::HostAgentMediaPlatform;

    /// The middle of the card that is kept, in canvas units.
    static constexpr Vec2 kPictureSize{1030, 1550};

    /// Returns at once. `type` picks the file. `written` gets `platform` back a few steps later, and is
    /// not called when the file could not be written.
    void Capture(int type, Ref<Node> capObj, Callback<Platform> written, Platform platform = Platform::None);
    /// The same, and waits until it is over.
    Routine CaptureYield(int type, Ref<Node> capObj, Callback<Platform> written,
                         Platform platform = Platform::None);

    /// A copy of another size, filtered bilinearly.
    static Bitmap Resize(const Bitmap& source, int width, int height);

    void Bind(Fields& f) override { f("capCanvas", capCanvas)("background", background); }

private:
    Routine CaptureWait(std::string filePath, Callback<Platform> written, Platform platform);
    bool CaptureCamera(const std::string& filePath) const;

    Ref<Node> capCanvas;
    /// Opaque, since the picture has no alpha.
    Color background = Color::Hex(0xFFFFFF);
};

}  // namespace tricklet
