#pragma once

#include <vector>

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "modes/template/dialogs/BaseDialog.h"

namespace tricklet::Modes {

/// A dialog that offers a tip for watching a video.
class VideoDialog : public BaseDialog {
public:
    void Bind(Fields& f) override;

protected:
    /// Where the offer is made, after the mode's flag.
    virtual std::string_view Placement() const { return PanelName(); }
    void OnStart() override;
    void OnDestroy() override;
    virtual void OnClickVideo();
    /// A video has been watched to its end. Must call `videoCall`, now or later.
    virtual void OnVideoWatched() { videoCall(); }

    /// Raises the panel until its video button is clear of an advert of this height in pixels.
    void ClearNativeAd(float height);

    /// Pays for one video, even if the dialog has gone by the time that it ends.
    Callback<> videoCall;

private:
    Ref<Text> btn_video;
    Ref<Image> adImg;
    /// The button's picture while a video is ready, and while none is.
    std::vector<Sprite> adBtn;
};

}  // namespace tricklet::Modes
