/*
 * Runs the location detector against a local HTTP server and checks which answers it stores, what
 * it sends and logs, and how overlapping or failing requests end. A test scripts replies, starts
 * detections and then runs frames until the result shows on the detector. The server works on its
 * own threads, so the scripted replies, the recorded requests and the release flag are guarded by
 * one mutex, and changes are announced through one condition variable.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Platform/Engine/Scene.h"
#include "Shared/Utils/IPLocationDetector.h"
#include "Support/EngineFixture.h"

using Shared::Utils::IPLocationDetector;

namespace {

// The same constant is configured, expected back as the "key" parameter and searched for in the
// log.
constexpr const char* kKey = "Ab3dEf6hIj9kLm2nOp5q";

// A loopback service that answers each request with the next scripted reply; a reply can be held
// until the test lets it go, so that two requests finish in a chosen order.
class IPLocationDetectorTest : public TestSupport::EngineTest {
 protected:
  // Tests fill this by position, so the order status, body, held matters.
  struct Reply {
    int status = 200;
    std::string body;
    bool held = false;
  };

  void SetUp() override {
    // Runs on a server thread. The request is recorded and its reply taken before any wait, so
    // arrival order alone decides which reply a request gets.
    _server.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(_mutex);
      _keys.push_back(req.get_param_value("key"));
      _paramCounts.push_back(req.params.size());
      // An unscripted request gets a 500, so it cannot pass for a successful detection.
      Reply reply = _replies.empty() ? Reply{500, "no reply scripted"} : _replies.front();
      if (!_replies.empty()) _replies.pop_front();
      ++_received;
      _changed.notify_all();
      // Waiting gives up the mutex, so a second request can be served while this one is held.
      // Nothing sets _released back, so after Release() a held reply goes out at once.
      if (reply.held) _changed.wait(lock, [this] { return _released; });
      res.status = reply.status;
      res.set_content(reply.body, "application/json");
    });
    // The port is known before the server thread starts, so Detector() can read it without the
    // lock.
    _port = _server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(_port, 0);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    // Must come first: a handler still waiting for its release would keep the server from
    // finishing, and the join would hang.
    Release();
    _server.stop();
    // If binding failed, SetUp ended before starting the thread, and joining a thread that was
    // never started throws.
    if (_thread.joinable()) _thread.join();
  }

  void Script(Reply reply) {
    std::lock_guard lock(_mutex);
    _replies.push_back(std::move(reply));
  }
  void Release() {
    std::lock_guard lock(_mutex);
    _released = true;
    _changed.notify_all();
  }
  // Blocks without running frames, so it suits only requests that are already on their way.
  void WaitForRequests(int count) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _received >= count; });
  }
  std::vector<std::string> Keys() {
    std::lock_guard lock(_mutex);
    return _keys;
  }
  std::vector<std::size_t> ParamCounts() {
    std::lock_guard lock(_mutex);
    return _paramCounts;
  }
  int Received() {
    std::lock_guard lock(_mutex);
    return _received;
  }

  IPLocationDetector& Detector() {
    IPLocationDetector& d = IPLocationDetector::Instance();
    d.SetSettings({"http://127.0.0.1:" + std::to_string(_port), kKey});
    return d;
  }
  // Zero-length frames until the condition holds: answers are handed over while real time stands
  // still.
  template <class F>
  void FramesUntil(F done) {
    while (!done()) runtime().Frame(0.0f);
  }
  // Until every detection routine has ended, its answer handled.
  void SettleAll() {
    FramesUntil([] { return Engine::Routine::LiveFrames() == 0; });
  }

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Reply> _replies;
  std::vector<std::string> _keys;
  std::vector<std::size_t> _paramCounts;
  int _received = 0;
  bool _released = false;
};

TEST_F(IPLocationDetectorTest, InstanceIsOnePersistentDetector) {
  IPLocationDetector& d = IPLocationDetector::Instance();
  EXPECT_EQ(&IPLocationDetector::Instance(), &d);
  EXPECT_EQ(d.name(), "IPLocationDetector");
  EXPECT_TRUE(d.sceneObject().isPersistent());
  EXPECT_FALSE(d.country().has_value());
}

TEST_F(IPLocationDetectorTest, StoresTheAnswerAndSendsOnlyTheKeyWhichIsNeverLogged) {
  // The coordinates arrive as numbers but are stored as text, an unknown nested field is ignored,
  // and a field that is not sent, such as isp, stays empty.
  Script({200, R"({"status":"success","country":"Germany","countryCode":"DE","city":"Berlin",)"
               R"("lat":52.52,"lon":13.405,"query":"203.0.113.7","extra":{"a":1}})"});
  IPLocationDetector& d = Detector();
  d.DetectCountry();
  FramesUntil([&] { return d.country().has_value(); });
  const auto& c = *d.country();
  EXPECT_EQ(c.status, "success");
  EXPECT_EQ(c.country, "Germany");
  EXPECT_EQ(c.countryCode, "DE");
  EXPECT_EQ(c.city, "Berlin");
  EXPECT_EQ(c.lat, "52.52");
  EXPECT_EQ(c.lon, "13.405");
  EXPECT_EQ(c.query, "203.0.113.7");
  EXPECT_EQ(c.isp, "");
  EXPECT_EQ(Keys(), std::vector<std::string>{kKey});
  // One parameter in the single request means that nothing but the key was sent.
  EXPECT_EQ(ParamCounts(), std::vector<std::size_t>{1});
  EXPECT_FALSE(log().Contains(kKey));
  // ToString writes every field by its key.
  auto json = Engine::Json::Parse(c.ToString());
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ(json->size(), 15u);
  EXPECT_EQ((*json)["countryCode"], "DE");
  EXPECT_EQ((*json)["businessName"], "");
}

// The HTTP status is 200 here, so the "fail" inside the body counts as data and is stored.
TEST_F(IPLocationDetectorTest, AFailureStatusInTheBodyIsStillTheAnswer) {
  Script({200, R"({"status":"fail","query":"10.0.0.1"})"});
  IPLocationDetector& d = Detector();
  d.DetectCountry();
  FramesUntil([&] { return d.country().has_value(); });
  EXPECT_EQ(d.country()->status, "fail");
  EXPECT_EQ(d.country()->country, "");
}

TEST_F(IPLocationDetectorTest, FailedRequestsLeaveTheStoredAnswer) {
  Script({200, R"({"country":"France"})"});
  IPLocationDetector& d = Detector();
  d.DetectCountry();
  FramesUntil([&] { return d.country().has_value(); });
  // The body is valid JSON with a country, so this reply is refused for its status alone. The next
  // has a good status but an unreadable body. Either request may take either reply, as both must
  // be dropped.
  Script({500, R"({"country":"Error"})"});
  Script({200, "not json"});
  d.DetectCountry();
  d.DetectCountry();
  // Success here means that nothing changes, so there is no value to wait for; the routines have
  // to end first.
  SettleAll();
  EXPECT_EQ(Received(), 3);
  EXPECT_EQ(d.country()->country, "France");
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

TEST_F(IPLocationDetectorTest, TheRequestThatFinishesLastWins) {
  Script({200, R"({"country":"First"})", true});
  Script({200, R"({"country":"Second"})"});
  IPLocationDetector& d = Detector();
  d.DetectCountry();
  // Makes sure the first detection has taken the held reply before the second one is sent.
  WaitForRequests(1);
  d.DetectCountry();
  FramesUntil([&] { return d.country().has_value(); });
  EXPECT_EQ(d.country()->country, "Second");
  Release();
  // The older request is answered later and still replaces "Second": finishing order counts, not
  // starting order.
  FramesUntil([&] { return d.country()->country == "First"; });
  EXPECT_EQ(Received(), 2);
}

TEST_F(IPLocationDetectorTest, WithoutAHostNothingIsAsked) {
  // Takes the instance directly, because Detector() would set a host.
  IPLocationDetector& d = IPLocationDetector::Instance();
  d.DetectCountry();
  Step(3);
  EXPECT_EQ(Received(), 0);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "no service host"), 1u);
}

}  // namespace
