#include "platform/CurlDownloader.h"

#include <map>

#include <curl/curl.h>

namespace tricklet {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

class Transfer {
public:
    Transfer(const std::string& url, DownloadLimits limits, std::function<void(Downloader::Result)> done)
        : maxBytes_(limits.bytes), done_(std::move(done)) {
        CURL* easy = Handle();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a transfer waits for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return easy_.get(); }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK && status / 100 == 2) return done_({std::move(body_), {}});
        if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR)
            return Fail(fmt::format("HTTP status {}", status));
        Fail(code == CURLE_WRITE_ERROR ? fmt::format("larger than {} bytes", maxBytes_)
                                       : curl_easy_strerror(code));
    }
    void Fail(std::string why) { done_({std::nullopt, std::move(why)}); }

private:
    /// Counts what arrives, since a server need not announce the size, or may lie about it.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        if (size > self.maxBytes_ - self.body_.size()) return 0;
        self.body_.append(data, size);
        return size;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
    std::size_t maxBytes_;
    std::function<void(Downloader::Result)> done_;
    std::string body_;
};

}  // namespace

/// The transfers under way. Only `Wake` may be called from outside the worker while that runs.
class CurlDownloader::Session {
public:
    ~Session() {
        for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        CURL* handle = transfer->Handle();
        if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK)
            return transfer->Fail("the transfer can't start");
        transfers_[handle] = std::move(transfer);
    }

    /// Does what can be done, then sleeps until there is more or `Wake` is called.
    void Work() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            const CURLcode code = message->data.result;
            const auto entry = transfers_.extract(message->easy_handle);
            curl_multi_remove_handle(multi_.get(), entry.key());
            entry.mapped()->Finish(code);
        }
        curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }

    void Wake() { curl_multi_wakeup(multi_.get()); }

private:
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };

    Library library_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

CurlDownloader::CurlDownloader(DownloadLimits limits) : limits_(limits) {}
CurlDownloader::~CurlDownloader() = default;

void CurlDownloader::Get(std::string url, std::function<void(Result)> done) {
    const std::lock_guard guard(lock_);
    requests_.push_back({std::move(url), std::move(done)});
    if (!session_) {
        session_ = std::make_unique<Session>();
        worker_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    session_->Wake();
}

void CurlDownloader::Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { session_->Wake(); });
    while (!stop.stop_requested()) {
        std::unique_lock guard(lock_);
        auto requests = std::exchange(requests_, {});
        guard.unlock();
        for (Request& request : requests) {
            session_->Add(std::make_unique<Transfer>(request.url, limits_, std::move(request.done)));
        }
        session_->Work();
    }
}

}  // namespace tricklet
