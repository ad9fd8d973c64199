#include "engine/net/Http.h"
#include "engine/net/FakeHttp.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// A tiny HTTP server on 127.0.0.1 for the test's lifetime. It answers one connection at a time:
//   /hello → 200 "hello world", /missing → 404, /moved → 302 to /hello, /slow → 200 after 300 ms,
//   /big → 200 with 5000 bytes.
class LoopbackServer {
public:
    LoopbackServer() {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel runs do not collide. getsockname
        // below reads back which one it was.
        addr.sin_port = 0;
        int yes = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(m_listen, 8);
        socklen_t len = sizeof addr;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Started last, because Serve needs the listening socket at once. Connections made before
        // the first accept wait in the backlog.
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        m_stop = true;
        // Wakes the thread if it is blocked in accept, which then fails and ends Serve. Without
        // this, join could wait forever. An answer in progress, such as /slow, is finished first.
        shutdown(m_listen, SHUT_RDWR);
        close(m_listen);
        m_thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    void Serve() {
        while (!m_stop) {
            int c = accept(m_listen, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buf[1024];
            // A request may arrive in pieces, so it reads on until the blank line that ends the
            // headers. A closed or failed connection ends the loop early.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            // For "GET /hello HTTP/1.1" the first space is at 3 and the next at 10, so start is 4
            // and the path is 6 characters long. With an empty request find gives npos, start
            // wraps to 0 and the empty path is answered with 404.
            const auto start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            std::string status = "200 OK", body, extra;
            if (path == "/hello") {
                body = "hello world";
            } else if (path == "/moved") {
                status = "302 Found";
                extra = "Location: /hello\r\n";
            } else if (path == "/slow") {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                body = "finally";
            } else if (path == "/big") {
                body.assign(5000, 'x');
            } else {
                status = "404 Not Found";
                body = "nope";
            }
            // Content-Length tells the client where the body ends, and Connection: close that the
            // next request needs a new connection, as the loop serves one request for each accept.
            const std::string response = "HTTP/1.1 " + status +
                                         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
                                         extra + "Connection: close\r\n\r\n" + body;
            // The client may already have gone, for example after an abort. MSG_NOSIGNAL makes
            // send fail then, where SIGPIPE would end the whole test program.
            send(c, response.data(), response.size(), MSG_NOSIGNAL);
            close(c);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    // Atomic because the test's thread sets it while the server's thread reads it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A port on which nothing listens.
int ClosedPort() {
    // The socket is bound to get a free port number but never listens, and is closed before the
    // number is used, so connecting there is refused.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    close(s);
    return ntohs(addr.sin_port);
}

class HttpTest : public ::testing::Test {
protected:
    // Runs after the harness and server members are built. Without the frame hook, h.Step() would
    // not poll Http and Finish would run into its deadline.
    void SetUp() override {
        Http::UseCurl();
        Http::InstallFrameHook();
    }
    // Comes before the members are destroyed, so the client shuts down while the server and the
    // harness still exist.
    void TearDown() override { Http::Shutdown(); }

    // Steps frames (with a little real time between, for the server) until the request is done.
    bool Finish(const HttpRequestPtr& r, Clock::duration* slowestFrame = nullptr) {
        // A request that never completes gives a failed test after five seconds and not a hang.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!r->IsDone() && Clock::now() < deadline) {
            const auto before = Clock::now();
            h.Step();
            // Only the step is timed, not the sleep below, so the figure is what a game's frame
            // would have lost. The caller must start it at zero, as it is only ever raised.
            if (slowestFrame) *slowestFrame = std::max(*slowestFrame, Clock::now() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return r->IsDone();
    }

    engine::testing::Harness h;
    LoopbackServer server;
};

TEST_F(HttpTest, BodyAndStatusComeBack) {
    struct Case {
        std::string path;
        HttpResult result;
        long status;
        std::string body;
    };
    // The 404 case shows that the body is still delivered when the result is an error.
    const Case cases[] = {
        {"/hello", HttpResult::Success, 200, "hello world"},
        {"/moved", HttpResult::Success, 200, "hello world"}, // redirects are followed
        {"/missing", HttpResult::ProtocolError, 404, "nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = Http::Get(server.Url(c.path));
        EXPECT_FALSE(r->IsDone()) << "nothing happens until the frame polls";
        ASSERT_TRUE(Finish(r));
        EXPECT_EQ(r->Result(), c.result) << r->Error();
        EXPECT_EQ(r->ResponseCode(), c.status);
        EXPECT_EQ(r->Text(), c.body);
    }
    EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST_F(HttpTest, RefusedConnectionIsAConnectionError) {
    auto r = Http::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->Result(), HttpResult::ConnectionError);
    EXPECT_FALSE(r->Error().empty());
    // No HTTP answer ever came, so there is no status to report.
    EXPECT_EQ(r->ResponseCode(), 0);
}

TEST_F(HttpTest, SlowServerDoesNotBlockTheFrame) {
    auto r = Http::Get(server.Url("/slow"));
    Clock::duration slowest{};
    ASSERT_TRUE(Finish(r, &slowest));
    EXPECT_EQ(r->Text(), "finally");
    // The server waits 300 ms before it answers. A step that blocked on it would take about that
    // long, well over the limit of 100.
    EXPECT_LT(slowest, std::chrono::milliseconds(100)) << "a frame waited on the network";
}

TEST_F(HttpTest, LimitsAndSchemesAreEnforced) {
    HttpOptions small;
    small.maxBodyBytes = 1000;
    // The body is 5000 bytes against a limit of 1000, so the request must fail even though the
    // server answers 200.
    auto big = Http::Get(server.Url("/big"), small);
    auto file = Http::Get("file:///etc/hostname");
    auto empty = Http::Get("");
    // The three requests run side by side, and stepping for one also polls the others.
    ASSERT_TRUE(Finish(big));
    ASSERT_TRUE(Finish(file));
    ASSERT_TRUE(Finish(empty));
    EXPECT_EQ(big->Result(), HttpResult::DataProcessingError);
    EXPECT_NE(big->Error().find("larger than 1000"), std::string::npos) << big->Error();
    EXPECT_EQ(file->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(empty->Result(), HttpResult::ConnectionError);
}

TEST_F(HttpTest, TasksAwaitTheRequestAndAbortEndsIt) {
    std::string seen;
    // The request is a parameter, so the coroutine holds its own pointer across the wait. The
    // captures live in the lambda object, which therefore has to be a named local that outlasts
    // the coroutine.
    auto waiter = [&](HttpRequestPtr r) -> Task<> {
        co_await r->Done();
        seen = r->Text();
    };
    waiter(Http::Get(server.Url("/hello"))).Forget();
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (seen.empty() && Clock::now() < deadline) {
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(seen, "hello world");

    auto slow = Http::Get(server.Url("/slow"));
    // One step puts the request under way, so the abort hits a running transfer. The result is set
    // by Abort itself, with no further poll.
    h.Step();
    Http::Abort(slow);
    EXPECT_EQ(slow->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(slow->Error(), "aborted");
    EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST(FakeHttpTest, ScriptedAnswersArriveOnLaterPolls) {
    auto fake = std::make_unique<FakeHttp>();
    // Moving the unique_ptr leaves the object where it is, so this reference still works after
    // Http takes ownership. Its last use is before the Shutdown.
    FakeHttp& script = *fake;
    // The last argument is the number of polls until the answer arrives: not done after the first,
    // done after the second. The next entry leaves it out and is answered on the first.
    script.Respond("https://sheets.example/a.csv", 200, "a,b\n1,2", 2);
    script.Respond("https://sheets.example/gone", 410, "");
    Http::SetBackend(std::move(fake));
    auto ok = Http::Get("https://sheets.example/a.csv");
    auto gone = Http::Get("https://sheets.example/gone");
    // Nothing is scripted for this address, so it ends as a connection error, but it still counts
    // among the three requested.
    auto unknown = Http::Get("https://sheets.example/other");
    Http::Poll();
    EXPECT_FALSE(ok->IsDone());
    EXPECT_EQ(gone->Result(), HttpResult::ProtocolError);
    EXPECT_EQ(unknown->Result(), HttpResult::ConnectionError);
    Http::Poll();
    EXPECT_EQ(ok->Text(), "a,b\n1,2");
    EXPECT_EQ(script.Requested().size(), 3u);
    Http::Shutdown();
}

} // namespace
