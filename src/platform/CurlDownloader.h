#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/assets/Download.h"

namespace tricklet {

struct DownloadLimits {
    std::size_t bytes = 8 << 20;
    /// For the whole transfer, redirects included.
    std::chrono::milliseconds time = std::chrono::seconds(30);
};

/// Fetches http and https addresses, and no others even by redirect, side by side on one thread of its
/// own. Destroying it abandons the transfers at once. libcurl is loaded with the first request; without it,
/// every request fails, saying why.
class CurlDownloader final : public Downloader {
public:
    explicit CurlDownloader(DownloadLimits limits = {}, std::string library = "libcurl.so.4");
    ~CurlDownloader() override;

    void Get(std::string url, std::function<void(Result)> done) override;

private:
    class Session;
    struct Request {
        std::string url;
        std::function<void(Result)> done;
    };

    void Run(const std::stop_token& stop);

    DownloadLimits limits_;
    std::string library_;
    std::mutex lock_;
    /// Why there is no session, once loading the library has failed.
    std::string unavailable_;
    std::deque<Request> requests_;
    /// Both start with the first request: most runs make none.
    std::unique_ptr<Session> session_;
    std::jthread worker_;
};

}  // namespace tricklet
