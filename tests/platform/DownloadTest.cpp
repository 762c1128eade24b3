/*
 * Runs CurlDownloader against a small web server on the loopback interface, so no outside network
 * is needed. A request goes to the server's thread, and its result comes back to the main thread
 * while the engine steps. The fixture gathers bodies and log lines in one list, from which Outcome
 * takes the first to arrive. The last test goes without the engine and takes results straight from
 * the downloader.
 */
#include <future>
#include <map>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/CurlDownloader.h"
#include "platform/draw/Graphics.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using namespace std::literals;

// The s suffix keeps the full length; a conversion from a plain char pointer would end at the
// first zero byte.
const std::string kTwoPixelPng =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x00\x00\x00\x00\xD1\x49\x20\x56\x00\x00\x00\x0B\x49\x44\x41\x54\x78\x9C\x63\x60\xF8\x0F\x00"
    "\x01\x02\x01\x00\x42\xBE\xBC\x68\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;

/// Answers each known path with fixed bytes, and leaves any other request hanging.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {
        // Keeps curl from sending loopback requests through a proxy set on the machine.
        setenv("no_proxy", "*", 1);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port is left at 0, so the system picks a free one, and getsockname then reads it
        // back for Url.
        if (bind(socket_, generic, size) || listen(socket_, 16) || getsockname(socket_, generic, &size)) {
            throw Error("can't listen on the loopback interface");
        }
        port_ = ntohs(address.sin_port);
        // Started last, when the socket and answers that Serve uses are ready.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Shutting down the listening socket makes the blocked accept fail, which ends Serve.
        // Closing comes after the join, so the thread doesn't use a closed descriptor.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

private:
    void Serve() {
        std::vector<int> clients;
        for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
            // Connections stay open until the server ends; this is what leaves an unknown path
            // hanging rather than cut off.
            clients.push_back(client);
            std::string request(4096, ' ');
            if (recv(client, request.data(), request.size(), 0) <= 0) continue;
            // Skips "GET " and takes what comes before the next space: in "GET /hello HTTP/1.1"
            // that space is at 10, so 6 characters from 4 on give "/hello".
            const auto answer = answers_.find(request.substr(4, request.find(' ', 4) - 4));
            if (answer == answers_.end()) continue;
            // Without MSG_NOSIGNAL, a client that has already hung up could end the whole test
            // program with SIGPIPE.
            send(client, answer->second.data(), answer->second.size(), MSG_NOSIGNAL);
            // Most answers give no length, so the end of the stream is what ends their body. For
            // "/cut" it comes after 4 of the 50 bytes promised.
            shutdown(client, SHUT_WR);
        }
        for (const int client : clients) close(client);
    }

    std::map<std::string, std::string> answers_;
    int socket_ = socket(AF_INET, SOCK_STREAM, 0), port_ = 0;
    std::thread thread_;
};

// Members are built in this order and destroyed in reverse: the engine points at the downloader
// and graphics, so it has to go before them.
class DownloadTest : public testing::Test {
protected:
    DownloadTest() {
        Engine::I().logged.Connect(&engine,
                                   [this](Severity, std::string_view line) { outcomes.emplace_back(line); });
    }

    Callback<const std::string&> Note() {
        return {&engine, [this](const std::string& body) {
                    EXPECT_TRUE(Engine::IsMainThread());
                    outcomes.push_back("got " + body);
                }};
    }
    /// The next body or line of the log.
    std::string Outcome() {
        // Stepping the engine lets results reach the main thread. The wait of at least 10 s
        // outlasts the downloader's limit of 1 s, so a hanging request yields its timeout and not
        // "nothing".
        for (int i = 0; i < 10'000 && outcomes.empty(); ++i, engine.Step()) std::this_thread::sleep_for(1ms);
        // Empties the whole list, so further lines from one request aren't taken for the outcome
        // of the next.
        return outcomes.empty() ? "nothing" : std::exchange(outcomes, {}).front();
    }

    LoopbackServer server{{
        {"/hello", "HTTP/1.0 200 OK\r\n\r\nhello"},
        {"/picture", "HTTP/1.0 200 OK\r\n\r\n" + kTwoPixelPng},
        {"/moved", "HTTP/1.0 302 Found\r\nLocation: /hello\r\n\r\n"},
        {"/loop", "HTTP/1.0 302 Found\r\nLocation: /loop\r\n\r\n"},
        {"/to-ftp", "HTTP/1.0 302 Found\r\nLocation: ftp://127.0.0.1:1/x\r\n\r\n"},
        {"/missing", "HTTP/1.0 404 Not Found\r\n\r\nsorry"},
        {"/cut", "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nhalf"},
        {"/huge", "HTTP/1.0 200 OK\r\n\r\n" + std::string(1001, 'x')},
    }};
    // Small limits keep the tests quick: the body of "/huge" is just one byte over, and "/hang"
    // fails after a second.
    CurlDownloader downloader{{.bytes = 1000, .time = 1s}};
    Graphics graphics;
    TestEngine engine{graphics.Equip({.downloader = &downloader})};
    std::vector<std::string> outcomes;
};

TEST_F(DownloadTest, DeliversOnlyWholeWebAnswersWithinTheLimits) {
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/hello"), "got hello"},
        {server.Url("/moved"), "got hello"},
        {server.Url("/loop"), "redirects"},
        {server.Url("/to-ftp"), "Unsupported protocol"},
        {"file:///dev/null", "Unsupported protocol"},
        {server.Url("/missing"), "HTTP status 404"},
        {server.Url("/cut"), "partial"},
        {server.Url("/huge"), "larger than 1000 bytes"},
        {server.Url("/hang"), "Timeout"},
    };
    for (const auto& [url, expected] : cases) {
        Download(url, Note());
        const std::string outcome = Outcome();
        EXPECT_TRUE(outcome.find(expected) != std::string::npos) << url << ": " << outcome;
    }
}

TEST_F(DownloadTest, APictureBecomesASpriteAndAnythingElseAWarning) {
    const Callback<Sprite> note{&engine, [this](const Sprite& sprite) {
                                    outcomes.push_back(fmt::format("{} wide", sprite.Size().x));
                                }};
    DownloadSprite(server.Url("/picture"), note);
    EXPECT_EQ(Outcome(), "2 wide");
    // The download itself succeeds here; it is reading the bytes as a picture that fails, and the
    // warning arrives through the log.
    DownloadSprite(server.Url("/hello"), note);
    EXPECT_NE(Outcome().find("is no picture"), std::string::npos);
}

TEST_F(DownloadTest, AHangingTransferHoldsUpNeitherOthersNorTheExit) {
    const auto start = std::chrono::steady_clock::now();
    {
        CurlDownloader patient;
        // This transfer is still hanging when its downloader is destroyed at the end of the block,
        // which must neither wait for it nor call back.
        patient.Get(server.Url("/hang"), [](const Downloader::Result&) { ADD_FAILURE(); });
        Download(server.Url("/hang"), Note());
        Download(server.Url("/hello"), Note());
        EXPECT_EQ(Outcome(), "got hello");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(DownloadTest, WithoutTheWebLibraryEveryRequestFailsSayingWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"libnothing-here.so.0", "can't load the web library"},
        {"libm.so.6", "has no curl_global_init"},
    };
    for (const auto& [library, expected] : cases) {
        CurlDownloader without({}, library);
        // Asked twice, as the second request must get the reason as well, not just the first.
        for (int request = 0; request < 2; ++request) {
            std::promise<Downloader::Result> promise;
            without.Get(server.Url("/hello"),
                        [&](Downloader::Result result) { promise.set_value(std::move(result)); });
            // The callback may run on another thread, so the result is handed over through a
            // future, and a missing answer fails after 5 s instead of blocking.
            auto future = promise.get_future();
            ASSERT_EQ(future.wait_for(5s), std::future_status::ready) << library;
            const Downloader::Result result = future.get();
            EXPECT_FALSE(result.body) << library;
            EXPECT_NE(result.error.find(expected), std::string::npos) << library << ": " << result.error;
        }
    }
}

}  // namespace
}  // namespace tricklet
