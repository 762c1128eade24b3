/*
 * Hands transfers to the engine's Downloader and brings the results back to the main thread. Start
 * files the callback under a ticket, the end of the transfer posts that ticket with the result,
 * and Finish looks the callback up and calls it. DownloadSprite wraps a sprite callback in one
 * that takes bytes.
 */
#include "engine/assets/Download.h"

#include <map>

#include "engine/Engine.h"

namespace tricklet {

namespace {

/// Keeps the callbacks on the main thread; only a number and a handle travel with a transfer.
class Downloads : public Object {
public:
    void Start(std::string url, Callback<const std::string&> done) {
        const int ticket = nextTicket_++;
        waiting_[ticket] = {url, std::move(done)};
        const auto deliver = [self = Ref<Downloads>(this), ticket](Downloader::Result result) {
            // By then another engine may be running, and then the handle names nothing.
            Engine::Post([self, ticket, result = std::move(result)] {
                if (self) self->Finish(ticket, result);
            });
        };
        if (Downloader* downloader = Engine::I().Setup().downloader) {
            downloader->Get(std::move(url), deliver);
        } else {
            // Takes the same way as a failed transfer, so Finish removes the waiter and logs the
            // warning.
            deliver({std::nullopt, "there is no network"});
        }
    }

private:
    struct Waiter {
        std::string url;
        Callback<const std::string&> done;
    };

    void Finish(int ticket, const Downloader::Result& result) {
        // Out of the map before the callback runs, so the entry is gone even if the callback
        // throws.
        const Waiter waiter = std::move(waiting_.at(ticket));
        waiting_.erase(ticket);
        if (result.body) {
            waiter.done(*result.body);
        } else {
            Log::Warning("can't download {}: {}", waiter.url, result.error);
        }
    }

    std::map<int, Waiter> waiting_;
    int nextTicket_ = 0;
};

}  // namespace

void Download(std::string url, Callback<const std::string&> done) {
    Shared<Downloads>().Start(std::move(url), std::move(done));
}

void DownloadSprite(std::string url, Callback<Sprite> done) {
    // Read before `done` is moved into the lambda; the wrapping callback is then given the same
    // owner.
    const Ref<Object> owner = done.Owner();
    const auto decode = [url, done = std::move(done)](const std::string& bytes) {
        try {
            done(Sprite::FromBytes(bytes));
        } catch (const Error& error) {
            Log::Warning("{} is no picture: {}", url, error.what());
        }
    };
    Download(std::move(url), {owner, decode});
}

}  // namespace tricklet
