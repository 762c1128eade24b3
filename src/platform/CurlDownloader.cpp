/*
 * Downloads addresses on one worker thread that drives a libcurl multi handle. `Get` queues a
 * request under the lock and wakes the worker. `Run` hands the queue to the session, whose `Work`
 * moves the transfers along, delivers the finished ones and sleeps until there is traffic or a
 * wake. Results thus arrive on the worker thread, except that `Get` calls `done` itself when there
 * is no session. `lock_` guards the queue and the loading, while the transfers are touched by the
 * worker alone as long as it runs.
 */
#include "platform/CurlDownloader.h"

#include <map>

#include <curl/curl.h>

#include "engine/Log.h"
#include "platform/LoadedLibrary.h"

namespace tricklet {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

/// libcurl, loaded when the first transfer starts rather than with the program: it brings a dozen libraries
/// of its own (two for TLS, Kerberos, LDAP, SSH and more), which each start would load and relocate though
/// most sessions download nothing. Only these entry points are used.
class Curl {
    // Made first, as the entry points are taken from it.
    LoadedLibrary library_;
    template <class Function>
    using Entry = LoadedLibrary::Entry<Function>;

public:
    /// Throws when the library, or one of its entry points, is missing.
    explicit Curl(const std::string& file) : library_(file, "the web library") {
        // The entry points are members, so they have all been found by the time this body runs.
        if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("the web library can't start");
    }
    ~Curl() { globalCleanup(); }

    Entry<decltype(&curl_global_init)> globalInit{library_, "curl_global_init"};
    Entry<decltype(&curl_global_cleanup)> globalCleanup{library_, "curl_global_cleanup"};
    Entry<decltype(&curl_easy_init)> easyInit{library_, "curl_easy_init"};
    Entry<decltype(&curl_easy_cleanup)> easyCleanup{library_, "curl_easy_cleanup"};
    Entry<decltype(&curl_easy_setopt)> easySetopt{library_, "curl_easy_setopt"};
    Entry<decltype(&curl_easy_getinfo)> easyGetinfo{library_, "curl_easy_getinfo"};
    Entry<decltype(&curl_easy_strerror)> easyStrerror{library_, "curl_easy_strerror"};
    Entry<decltype(&curl_multi_init)> multiInit{library_, "curl_multi_init"};
    Entry<decltype(&curl_multi_cleanup)> multiCleanup{library_, "curl_multi_cleanup"};
    Entry<decltype(&curl_multi_add_handle)> multiAddHandle{library_, "curl_multi_add_handle"};
    Entry<decltype(&curl_multi_remove_handle)> multiRemoveHandle{library_, "curl_multi_remove_handle"};
    Entry<decltype(&curl_multi_perform)> multiPerform{library_, "curl_multi_perform"};
    Entry<decltype(&curl_multi_info_read)> multiInfoRead{library_, "curl_multi_info_read"};
    Entry<decltype(&curl_multi_poll)> multiPoll{library_, "curl_multi_poll"};
    Entry<decltype(&curl_multi_wakeup)> multiWakeup{library_, "curl_multi_wakeup"};
};

// One download: its easy handle, the bytes so far and the callback. It must stay at one address,
// because libcurl holds a pointer to it for `Receive`.
class Transfer {
public:
    Transfer(const Curl& curl, const std::string& url, DownloadLimits limits,
             std::function<void(Downloader::Result)> done)
        : curl_(curl),
          easy_(curl.easyInit(), curl.easyCleanup),
          maxBytes_(limits.bytes),
          done_(std::move(done)) {
        CURL* easy = Handle();
        curl.easySetopt(easy, CURLOPT_URL, url.c_str());
        curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easySetopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Ends the transfer with an error at a status of 400 or more, instead of delivering the
        // error page as the body.
        curl.easySetopt(easy, CURLOPT_FAILONERROR, 1L);
        curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        // Keeps libcurl from using signals for its timeouts, which don't suit a program with
        // several threads.
        curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a transfer waits for a name lookup that hangs.
        curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl.easySetopt(easy, CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return easy_.get(); }

    // Each path calls `done_` once. A 200 delivers the body. A 404 arrives as
    // `CURLE_HTTP_RETURNED_ERROR` and a 304 as `CURLE_OK`, and both are reported by their status.
    // Other failures get libcurl's own words, except a write error, which stands for the refusal
    // in `Receive`.
    void Finish(CURLcode code) {
        long status = 0;
        curl_.easyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK && status / 100 == 2) return done_({std::move(body_), {}});
        if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR)
            return Fail(fmt::format("HTTP status {}", status));
        Fail(code == CURLE_WRITE_ERROR ? fmt::format("larger than {} bytes", maxBytes_)
                                       : curl_.easyStrerror(code));
    }
    void Fail(std::string why) { done_({std::nullopt, std::move(why)}); }

private:
    /// Counts what arrives, since a server need not announce the size, or may lie about it.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // The body never outgrows the limit, so this subtraction can't wrap. With a limit of 100
        // and 90 bytes held, 10 more are taken and 11 refused. Returning less than `size` makes
        // libcurl abort the transfer.
        if (size > self.maxBytes_ - self.body_.size()) return 0;
        self.body_.append(data, size);
        return size;
    }

    const Curl& curl_;
    std::unique_ptr<CURL, void (*)(CURL*)> easy_;
    std::size_t maxBytes_;
    std::function<void(Downloader::Result)> done_;
    std::string body_;
};

}  // namespace

/// The transfers under way. Only `Wake` may be called from outside the worker while that runs.
class CurlDownloader::Session {
public:
    /// Throws when the web library can't be loaded.
    explicit Session(const std::string& library)
        : curl_(library), multi_(curl_.multiInit(), curl_.multiCleanup) {
        if (!multi_) throw Error("the web library can't start");
    }
    ~Session() {
        // Easy handles must leave the multi handle before they are cleaned up. The callbacks of
        // these unfinished transfers are not called.
        for (const auto& [handle, transfer] : transfers_) curl_.multiRemoveHandle(multi_.get(), handle);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Add(const std::string& url, DownloadLimits limits, std::function<void(Result)> done) {
        auto transfer = std::make_unique<Transfer>(curl_, url, limits, std::move(done));
        CURL* handle = transfer->Handle();
        // This is also where a handle that libcurl failed to make is caught. The transfer isn't in
        // the map yet, so it is deleted on return, after its callback.
        if (!handle || curl_.multiAddHandle(multi_.get(), handle) != CURLM_OK)
            return transfer->Fail("the transfer can't start");
        transfers_[handle] = std::move(transfer);
    }

    /// Does what can be done, then sleeps until there is more or `Wake` is called.
    void Work() {
        int count = 0;
        curl_.multiPerform(multi_.get(), &count);
        while (const CURLMsg* message = curl_.multiInfoRead(multi_.get(), &count)) {
            // Both the code and the handle are read from the message before the handle is removed,
            // as the message doesn't outlive that.
            const CURLcode code = message->data.result;
            // Taking the entry out of the map keeps the transfer alive through its callback, and
            // deletes it at the end of this round.
            const auto entry = transfers_.extract(message->easy_handle);
            curl_.multiRemoveHandle(multi_.get(), entry.key());
            entry.mapped()->Finish(code);
        }
        curl_.multiPoll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }

    void Wake() { curl_.multiWakeup(multi_.get()); }

private:
    // The order matters: members are destroyed from the last to the first, so the transfers and
    // then the multi handle are cleaned up while libcurl's entry points still exist.
    Curl curl_;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

CurlDownloader::CurlDownloader(DownloadLimits limits, std::string library)
    : limits_(limits), library_(std::move(library)) {}
// `worker_` is the last member and so goes first: it is told to stop and joined while the session
// and the queue that it uses still exist.
CurlDownloader::~CurlDownloader() = default;

void CurlDownloader::Get(std::string url, std::function<void(Result)> done) {
    std::unique_lock guard(lock_);
    // Loading is tried once. After a failure the reason is kept, and later requests fail with it
    // straight away.
    if (!session_ && unavailable_.empty()) {
        try {
            session_ = std::make_unique<Session>(library_);
            worker_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        } catch (const Error& error) {
            unavailable_ = error.what();
        }
    }
    if (!session_) {
        const std::string why = unavailable_;
        // Unlocked first, so that `done` may call `Get` again without a deadlock.
        guard.unlock();
        return done({std::nullopt, why});
    }
    requests_.push_back({std::move(url), std::move(done)});
    // If the worker isn't asleep yet, the wake makes its next poll return at once, so the request
    // doesn't wait for the idle time to pass.
    session_->Wake();
}

void CurlDownloader::Run(const std::stop_token& stop) {
    // Without this, a stop request could wait up to 60 seconds for the poll to end.
    const std::stop_callback wake(stop, [this] { session_->Wake(); });
    while (!stop.stop_requested()) {
        std::unique_lock guard(lock_);
        // Takes the whole queue at once, so that the lock is free during the transfers and their
        // callbacks, which may call `Get`.
        auto requests = std::exchange(requests_, {});
        guard.unlock();
        for (Request& request : requests) session_->Add(request.url, limits_, std::move(request.done));
        session_->Work();
    }
}

}  // namespace tricklet
