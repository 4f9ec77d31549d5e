// A local server of the test's own, reached by the game's controllers and by plain HTTP.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "local_server/local_server.h"
#include "server/network/url.h"
#include "support/frames.h"
#include "support/test_env.h"

namespace localtest {

// Twenty-six fields, as the game writes them; coins is field 7.
inline std::string SaveText(int coins, int progress = 0) {
  return "1&0&0&5&638000000000000000&0&638000000000000000&" + std::to_string(coins) + "&0&2&" +
         std::to_string(progress) + "&0&0&0&0&0&0&0&&&1&0&0&1&0&0";
}

// A form value as it goes on the wire.
inline std::string Escaped(const std::string& value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      text += static_cast<char>(c);
    } else {
      text += '%';
      text += kDigits[c >> 4];
      text += kDigits[c & 0xF];
    }
  }
  return text;
}

struct Answer {
  int status = 0;
  std::string body;
};

class LocalServerTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer(); }

  void StartServer() {
    std::string error;
    server_ = local_server::LocalServer::Start({.dataDir = testenv::DataDir() + "/server",
                                                .contentFile = testenv::AssetsDir() + "/data/server.json",
                                                .clock = [] { return engine::clock::Now(); }},
                                               error);
    ASSERT_TRUE(server_) << error;
    Url::SetMain(server_->BaseAddress());
  }
  void StopServer() { server_.reset(); }

  // A form posted as it stands, so that the test can send what the game never would.
  Answer Post(const std::string& path, const std::string& body) const {
    httplib::Client client("127.0.0.1", server_->Port());
    auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    if (!result) return {};
    return {result->status, result->body};
  }

  template <class T>
  static T Await(engine::Task<T> task) {
    auto outcome = testenv::Run(std::move(task));
    EXPECT_TRUE(outcome.value) << outcome.error.value_or("did not end");
    return outcome.value ? std::move(*outcome.value) : T{};
  }
  static void Await(engine::Task<> task) {
    auto outcome = testenv::Run(std::move(task));
    EXPECT_TRUE(outcome.value) << outcome.error.value_or("did not end");
  }
  // The failure text of a call that must fail.
  template <class T>
  static std::string Failure(engine::Task<T> task) {
    auto outcome = testenv::Run(std::move(task));
    EXPECT_TRUE(outcome.error) << "the call did not fail";
    return outcome.error.value_or("");
  }

  local_server::PlayerRow Row(const std::string& generateId) {
    auto lock = server_->Lock();
    auto row = server_->Store().FindPlayer(generateId);
    EXPECT_TRUE(row) << generateId;
    return row.value_or(local_server::PlayerRow{});
  }

  std::unique_ptr<local_server::LocalServer> server_;
};

}  // namespace localtest
