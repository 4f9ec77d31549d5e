/*
 * Sends requests from the HTTP client to a real server on the loopback interface and checks the
 * answers, errors and callbacks. The server handles requests on its own thread, while callbacks
 * run inside Poll on the test's thread, so each test has to keep polling until its answer is
 * there. The handlers count their calls in atomics, which lets a test see whether a request
 * arrived or is still being held. The offline switch and the clock are shared by the whole
 * process.
 */
#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "engine/core/clock.h"
#include "platform/network.h"
#include "support/loopback.h"
#include "support/test_env.h"

namespace {

using namespace std::chrono_literals;
using platform::http::ErrorKind;
using platform::http::Response;

// A server on the loopback interface, answering on its own thread.
class LoopbackServer {
 public:
  // The server can be handed in, so that the certificate test runs the same routes over TLS.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : serving_([this](httplib::Server& server) { Routes(server); }, std::move(server)) {}
  // Set before the members are destroyed. Otherwise a /slow handler could keep serving_ from
  // stopping for up to five seconds.
  ~LoopbackServer() { released = true; }

  std::string Url(const std::string& path, const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(serving_.Port()) + path;
  }

  // hits counts requests to /echo, /fail and /slow as they arrive, and answered counts /slow
  // handlers that have finished. Both are written on the server's thread.
  std::atomic<int> hits{0}, answered{0};
  std::atomic<bool> released{false};
  // Filled by /echo only and not locked, so read them after the answer has come.
  std::string body, contentType;

 private:
  void Routes(httplib::Server& server) {
    server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      body = req.body;
      contentType = req.get_header_value("Content-Type");
      // The length is given because the text contains a zero byte, at which a plain literal would
      // end after "ok".
      res.set_content(std::string("ok\0ay", 5), "application/octet-stream");
    });
    server.Post("/fail", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      // Holds the answer for at most 500 times 10 ms, five seconds, and looks at released in
      // between.
      for (int i = 0; i < 500 && !released; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
      ++answered;
    });
    server.Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      // Sent with any status, so a client that followed a redirect would land on /echo and raise
      // hits.
      res.set_header("Location", "/echo");
      res.set_content("moved", "text/plain");
    });
    server.Post("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(std::size_t{64} * 1024, 'b'), "text/plain");
    });
    server.Post("/stream", [](const httplib::Request&, httplib::Response& res) {
      // Sends 16 pieces of 4096 bytes with no total length announced. /big states its length at
      // the start, so the two reach the client's size limit in different ways.
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= std::size_t{64} * 1024) {
          sink.done();
          return true;
        }
        std::string chunk(4096, 's');
        return sink.write(chunk.data(), chunk.size());
      });
    });
  }

  testenv::ServerThread serving_;  // last: it stops before what its handlers use goes
};

// Polls as a frame loop would until the answer comes (or a generous limit passes).
Response PostAndWait(platform::http::Request request) {
  std::optional<Response> answer;
  platform::http::Post(std::move(request), [&](Response r) { answer = std::move(r); });
  for (auto until = std::chrono::steady_clock::now() + 10s;
       !answer && std::chrono::steady_clock::now() < until;) {
    // The callback runs in here, so without this call the loop would never see an answer.
    platform::http::Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(answer) << "no answer";
  return answer.value_or(Response{});
}

TEST(Http, SendsTheFormFieldsInOrderAndGivesBackTheAnswersBytes) {
  LoopbackServer server;
  Response r = PostAndWait(
      {.url = server.Url("/echo"),
       .form = {{"generate_id", "a1"}, {"note", "a b&c=d/é"}, {"app_ver", "1.0.3"}, {"empty", ""}}});
  EXPECT_TRUE(r.Ok()) << r.errorText;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, std::string("ok\0ay", 5));
  // The order is that of the form. A space becomes %20 and not a plus sign, é becomes its two
  // UTF-8 bytes, and a field with no text is still sent.
  EXPECT_EQ(server.body, "generate_id=a1&note=a%20b%26c%3Dd%2F%C3%A9&app_ver=1.0.3&empty=");
  EXPECT_EQ(server.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(platform::http::InFlight(), 0u);
}

TEST(Http, FailuresSayWhatWentWrong) {
  LoopbackServer server;
  Response status = PostAndWait({.url = server.Url("/fail")});
  EXPECT_EQ(status.error, ErrorKind::HttpStatus);
  EXPECT_EQ(status.status, 500);
  // A bad status still hands over the body the server sent.
  EXPECT_EQ(status.body, "broken");

  // The handler holds on for up to five seconds, so the 200 ms run out first.
  Response timeout = PostAndWait({.url = server.Url("/slow"), .timeout = 200ms});
  EXPECT_EQ(timeout.error, ErrorKind::Timeout) << timeout.errorText;

  Response refused = PostAndWait({.url = "http://127.0.0.1:1/echo"});  // nothing listens there
  EXPECT_EQ(refused.error, ErrorKind::NoConnection) << refused.errorText;

  for (const char* path : {"/big", "/stream"}) {
    Response big = PostAndWait({.url = server.Url(path), .maxAnswer = 1000});
    EXPECT_EQ(big.error, ErrorKind::TooLarge) << path << ": " << big.errorText;
    // What was received may be given back, but never more than the limit allows.
    EXPECT_LE(big.body.size(), 1000u);
  }
  // The limit is inclusive: an answer of exactly 65536 bytes passes with 65536 allowed.
  Response fits = PostAndWait({.url = server.Url("/big"), .maxAnswer = std::size_t{64} * 1024});
  EXPECT_TRUE(fits.Ok());
}

// Only a 2xx answer delivers. A redirect is not followed, and its answer is no delivery either.
TEST(Http, AnyStatusOutside2xxFails) {
  LoopbackServer server;
  struct Case {
    int status;
    bool ok;
  };
  for (Case c : {Case{200, true}, Case{201, true}, Case{204, true}, Case{299, true}, Case{300, false},
                 Case{301, false}, Case{302, false}, Case{303, false}, Case{304, false}, Case{307, false},
                 Case{308, false}, Case{399, false}, Case{404, false}}) {
    Response r = PostAndWait({.url = server.Url("/status/" + std::to_string(c.status))});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.Ok(), c.ok) << c.status;
    if (!c.ok) EXPECT_EQ(r.error, ErrorKind::HttpStatus) << c.status;
  }
  EXPECT_EQ(server.hits, 0);  // no redirect was followed to /echo
}

// Under a clock moved by hand the time-out is that clock's too; turning the calendar is no wait.
TEST(Http, AClockMovedByHandReachesTheTimeOut) {
  LoopbackServer server;
  // From here the clock moves only when the test moves it, so real waiting does not use up the 30
  // seconds.
  engine::clock::SetManual(engine::clock::Now());
  std::optional<Response> answer;
  platform::http::Post({.url = server.Url("/slow"), .timeout = 30s},
                       [&](Response r) { answer = std::move(r); });
  // Waits until the handler has the request, so that the time-out falls on one that is truly under
  // way.
  while (server.hits == 0) {
    platform::http::Poll();
    std::this_thread::sleep_for(1ms);
  }
  // Turns the calendar a day ahead, far beyond the 30 seconds, and must not count as elapsed time.
  // Of the two advances, 29 s is too little and the next second reaches the limit exactly.
  engine::clock::AddOffset(std::chrono::hours(24));
  engine::clock::Advance(29s);
  platform::http::Poll();
  EXPECT_FALSE(answer);
  engine::clock::Advance(1s);
  platform::http::Poll();
  ASSERT_TRUE(answer);
  Response timedOut = answer.value_or(Response{});
  EXPECT_EQ(timedOut.error, ErrorKind::Timeout) << timedOut.errorText;
  // The handler was still holding its answer, so the time-out cannot come from a finished request.
  EXPECT_EQ(server.answered, 0);
  EXPECT_EQ(platform::http::InFlight(), 0u);
  engine::clock::SetOffset(0s);
}

TEST(Http, OfflineNothingIsSent) {
  LoopbackServer server;
  platform::network::SetOffline(true);
  EXPECT_FALSE(platform::network::Reachable());
  Response r = PostAndWait({.url = server.Url("/echo"), .form = {{"password", "secret"}}});
  // The switch holds for the whole process, so it is turned back before the next request.
  platform::network::SetOffline(false);
  EXPECT_EQ(r.error, ErrorKind::NoConnection);
  EXPECT_EQ(server.hits, 0);
  // The form's contents must not get into the error text.
  EXPECT_EQ(r.errorText.find("secret"), std::string::npos);
}

TEST(Http, ACancelledRequestNeverCallsBack) {
  LoopbackServer server;
  bool called = false;
  auto handle = platform::http::Post({.url = server.Url("/slow")}, [&](const Response&) { called = true; });
  // The request is cancelled only after it has reached the server, the case in which an answer can
  // still come back.
  while (server.hits == 0) {
    platform::http::Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(handle.Pending());
  handle.Cancel();
  EXPECT_FALSE(handle.Pending());
  // Lets the handler finish. The polls after it give a late answer 50 chances to reach the
  // callback.
  server.released = true;
  while (server.answered == 0) std::this_thread::sleep_for(1ms);
  for (int i = 0; i < 50; ++i) {
    platform::http::Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(platform::http::InFlight(), 0u);

  // Answers that end in the same Poll: the first callback cancels the second.
  platform::network::SetOffline(true);
  platform::http::Handle second;
  int calls = 0;
  // The returned handle is dropped here and the callback still runs, so letting go of a handle
  // does not cancel its request.
  platform::http::Post({.url = server.Url("/echo")}, [&](const Response&) {
    ++calls;
    second.Cancel();
  });
  // Assigned before Poll, so the first callback finds a live handle to cancel. Had that come too
  // late, calls would be 2.
  second = platform::http::Post({.url = server.Url("/echo")}, [&](const Response&) { ++calls; });
  platform::http::Poll();
  platform::network::SetOffline(false);
  EXPECT_EQ(calls, 1);
}

TEST(Http, ACertificateThatIsNotTrustedIsRefused) {
  std::string cert = testenv::DataDir() + "/cert.pem", key = testenv::DataDir() + "/key.pem";
  std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
      "subjectAltName=IP:127.0.0.1 -keyout " +
      key + " -out " + cert + " 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
  Response r = PostAndWait({.url = server.Url("/echo", "https")});
  EXPECT_EQ(r.error, ErrorKind::Other);
  // The error kind is the general one, so the text has to say that the certificate was the cause.
  EXPECT_NE(r.errorText.find("certificate"), std::string::npos) << r.errorText;
  EXPECT_EQ(server.hits, 0);

  // A request's own handler has no say on a certificate the platform refused: it is not even asked.
  struct Accepting : platform::http::CertificateHandler {
    // Mutable because the check is a const method, and atomic because it may run on another thread
    // than the test's.
    mutable std::atomic<int> asked{0};
    bool ValidateCertificate(std::span<const std::uint8_t>) const override {
      ++asked;
      return true;
    }
  };
  auto accepting = std::make_shared<Accepting>();
  Response handled = PostAndWait({.url = server.Url("/echo", "https"), .certificateHandler = accepting});
  EXPECT_EQ(handled.error, ErrorKind::Other);
  EXPECT_NE(handled.errorText.find("certificate"), std::string::npos) << handled.errorText;
  // Zero calls show that the refusal came first. Had the handler been asked, its yes could have
  // let the request through.
  EXPECT_EQ(accepting->asked, 0);
  EXPECT_EQ(server.hits, 0);
}

}  // namespace
