#include "Platform/Engine/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

// A socket on 127.0.0.1 that listens but never accepts: connections complete in the kernel's
// backlog and no answer ever comes. Closing it resets them, which ends the waiting worker.
class SilentServer {
 public:
  SilentServer() {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    if (bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(_fd, 8) != 0 ||
        getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
      ADD_FAILURE() << "cannot open the silent socket";
    _port = ntohs(addr.sin_port);
  }
  ~SilentServer() { close(_fd); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return _port; }

 private:
  int _fd = -1;
  int _port = 0;
};

// A port on which nothing listens (bound once, then released).
int ClosedPort() {
  SilentServer probe;
  return probe.port();
}

class HttpTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    _server.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      Remember(req);
      res.set_content("hello " + req.get_param_value("name"), "text/plain");
    });
    _server.Post("/json", [this](const httplib::Request& req, httplib::Response& res) {
      Remember(req);
      res.status = 201;
      res.set_content(req.body, "application/json");
    });
    _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(_port, 0);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    _server.stop();
    if (_thread.joinable()) _thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  // Zero-length frames: the worker's answer is handed over while real time stands still, so the
  // time-out cannot fire while the loopback server answers.
  void Settle(const HttpRequest& request) {
    while (!request.isDone()) runtime().Frame(0.0f);
  }
  httplib::Request Seen() {
    std::lock_guard lock(_mutex);
    return _seen;
  }

 private:
  void Remember(const httplib::Request& req) {
    std::lock_guard lock(_mutex);
    _seen = req;
  }

  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
  std::mutex _mutex;
  httplib::Request _seen;
};

TEST_F(HttpTest, GetSendsEncodedQueryAndHeadersAndAnswersInALaterFrame) {
  auto request = Http::Get(Url("/echo"), {{"name", "Ann & Bo"}, {"q", "a b/\xC3\xA9=?"}}, {{"X-Token", "t1"}});
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), HttpResult::InProgress);
  Settle(*request);
  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "hello Ann & Bo");
  EXPECT_EQ(request->error(), "");
  httplib::Request seen = Seen();
  EXPECT_EQ(seen.target, "/echo?name=Ann%20%26%20Bo&q=a%20b%2F%C3%A9%3D%3F");
  EXPECT_EQ(seen.get_param_value("q"), "a b/\xC3\xA9=?");
  EXPECT_EQ(seen.get_header_value("X-Token"), "t1");
}

TEST_F(HttpTest, PostJsonSendsTheBodyAsJsonWithHeaders) {
  auto request = Http::PostJson(Url("/json"), R"({"a":1,"b":"x"})", {{"Authorization", "Bearer k"}});
  Settle(*request);
  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(request->responseCode(), 201);
  EXPECT_EQ(request->text(), R"({"a":1,"b":"x"})");
  httplib::Request seen = Seen();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, R"({"a":1,"b":"x"})");
  EXPECT_EQ(seen.get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(seen.get_header_value("Authorization"), "Bearer k");
}

TEST_F(HttpTest, FailuresAreReportedAndLoggedWithoutQueryOrPort) {
  struct Case {
    std::string url;
    HttpResult result;
    int code;
    std::string text;
    std::string logged;
  };
  const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/gone";
  const Case cases[] = {
      {Url("/missing"), HttpResult::ProtocolError, 404, "nope", "Http GET http://127.0.0.1/missing: HTTP/1.1 404"},
      {closed, HttpResult::ConnectionError, 0, "", "Http GET http://127.0.0.1/gone: Cannot connect"},
      {"ftp://127.0.0.1/file", HttpResult::ConnectionError, 0, "", "Http GET (malformed URL): Malformed URL"},
      {"http://user:secret@127.0.0.1/", HttpResult::ConnectionError, 0, "", "Http GET (malformed URL)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    log().Clear();
    auto request = Http::Get(c.url, {{"token", "secret"}});
    Settle(*request);
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->responseCode(), c.code);
    EXPECT_EQ(request->text(), c.text);
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(log().CountContaining(LogType::Warning, c.logged), 1u);
    EXPECT_FALSE(log().Contains("secret"));

    HttpResponse blocking = Http::GetBlocking(c.url, {{"token", "secret"}}, {}, 5.0);
    EXPECT_EQ(blocking.result, c.result);
    EXPECT_EQ(blocking.responseCode, c.code);
    EXPECT_FALSE(log().Contains("secret"));
  }
}

TEST_F(HttpTest, BlockingGetReturnsStatusAndBody) {
  HttpResponse response = Http::GetBlocking(Url("/echo"), {{"name", "Cy"}});
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.responseCode, 200);
  EXPECT_EQ(response.text, "hello Cy");
}

TEST_F(HttpTest, SilentServerGivesAConnectionErrorOnceRealTimePassesTheTimeOut) {
  SilentServer silent;
  const std::string url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/slow";
  auto request = Http::Get(url, {}, {}, 2.0);
  // Left in flight when the runtime goes: its worker must not reach back into it.
  auto abandoned = Http::PostJson(url, "{}");
  Step(114);  // 1.9 s of real time
  EXPECT_EQ(request->result(), HttpResult::InProgress);
  Step(12);  // 2.1 s
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request timeout");
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "Http GET http://127.0.0.1/slow: Request timeout"), 1u);
  EXPECT_FALSE(abandoned->isDone());
}

}  // namespace
