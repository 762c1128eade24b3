#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Callback.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

/// The machine's way to the web.
class Downloader {
public:
    struct Result {
        /// None after a failure.
        std::optional<std::string> body;
        std::string error;
    };

    virtual ~Downloader() = default;
    /// Returns at once. Calls `done` once, on any thread, unless the downloader is destroyed first.
    virtual void Get(std::string url, std::function<void(Result)> done) = 0;
};

/// Fetches an http or https address and calls `done` on the main thread in a later step. A failure, which
/// includes having no `EngineSetup::downloader`, is logged as a warning and `done` is not called.
void Download(std::string url, Callback<const std::string&> done);
/// The same for a PNG or JPEG picture. Anything else is a failure.
void DownloadSprite(std::string url, Callback<Sprite> done);

}  // namespace tricklet
