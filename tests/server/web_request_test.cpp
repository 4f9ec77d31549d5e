/*
 * Posts forms to a fake server on this machine and checks the body sent, the decoded answer, the
 * failure text and the log lines. A test sets a reply for a path, runs the asynchronous post to
 * its end with testenv::Run, then reads the outcome's value or error beside the requests the
 * server recorded. The later tests need no server: they check the certificate handler, how
 * controller addresses are joined and which base address the settings pick. The offline switch,
 * the settings and the main address outlive a single call, so tests put them back or load their
 * own.
 */
#include "server/network/web_request.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/network.h"
#include "platform/settings.h"
#include "server/fake_server.h"
#include "server/network/controller_base.h"
#include "server/network/custom_certificate_handler.h"
#include "server/network/url.h"
#include "server/records/general_mpo.h"
#include "server/records/user_mpo.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "support/test_env.h"

namespace {

using namespace std::chrono_literals;
using Orbelle::Api::ServerShared::General::GeneralMpo;
using testserver::Bytes;
using testserver::FakeServer;
using Trevik::Network::FormFields;
using Trevik::Network::WebRequest;

// PostAsync takes the form by pointer and removes the valueless fields in place, so the caller
// sees what went out: four fields in, three left, and form[1] is now app_ver.
TEST(WebRequest, SendsTheFieldsInOrderAndDropsTheOnesWithoutAValueFromTheCallersFormToo) {
  FakeServer server;
  FormFields form{{"generate_id", "a1"}, {"model", std::nullopt}, {"app_ver", "1.0.3"}, {"note", "a b&c"}};
  auto outcome = testenv::Run(WebRequest::PostAsync(server.Base() + "/f", &form));
  ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
  ASSERT_EQ(server.Hits().size(), 1u);
  // Values are percent-encoded in the body, a space as %20 and & as %26, because a bare & would
  // start a new field. ToString below shows the same value unescaped.
  EXPECT_EQ(server.Hits()[0].body, "generate_id=a1&app_ver=1.0.3&note=a%20b%26c");
  ASSERT_EQ(form.size(), 3u);
  EXPECT_EQ(form[1].name, "app_ver");
  EXPECT_EQ(WebRequest::ToString(&form), ", generate_id:a…, app_ver:1.0.3, note:a b&c");

  auto empty = testenv::Run(WebRequest::PostAsync(server.Base() + "/f"));
  EXPECT_TRUE(empty.value);
  EXPECT_EQ(server.Hits().at(1).body, "");
  EXPECT_EQ(WebRequest::ToString(nullptr), "");
}

TEST(WebRequest, WithoutANetworkFailsAtOnceAndSendsNothing) {
  FakeServer server;
  platform::network::SetOffline(true);
  FormFields form{{"generate_id", "a1"}, {"model", std::nullopt}};
  auto outcome = testenv::Run(WebRequest::PostAsync<GeneralMpo>(server.Base() + "/f", &form));
  platform::network::SetOffline(false);
  EXPECT_EQ(outcome.error, "ネットワークに繋がっていません。");
  EXPECT_TRUE(server.Hits().empty());
  // Still two fields: the network is checked before the valueless ones are dropped, so a request
  // that fails here leaves the form as it was.
  EXPECT_EQ(form.size(), 2u);
}

// Every way a server can let the client down ends in one failure text: the address, the reason
// and the form.
TEST(WebRequest, ABadServerFailsWithTheAddressTheReasonAndTheForm) {
  FakeServer server;
  struct Case {
    const char* name;
    FakeServer::Reply reply;
  };
  // The bytes are MessagePack: 0x9N opens an array of N, 0x8N a map of N, 0xaN a string of N
  // bytes, and 0xdd an array whose count fills the next four bytes. So truncated announces 1, then
  // 2, then 15 elements and holds a single one, and trailing has a byte left over after a complete
  // nil.
  const Case cases[] = {
      {"status", {.status = 500, .body = "broken"}},
      {"empty", {.body = ""}},
      {"wrong_type", {.body = Bytes({0x91, 0xa1, 'x'})}},                 // a string where the row list goes
      {"map", {.body = Bytes({0x81, 0x00, 0xc0})}},                       // a map where an array goes
      {"truncated", {.body = Bytes({0x91, 0x92, 0x9f, 0x01})}},           // lists that end too soon
      {"four_billion", {.body = Bytes({0xdd, 0xff, 0xff, 0xff, 0xff})}},  // claims 2^32 - 1 elements
      {"trailing", {.body = Bytes({0xc0, 0xc0})}},
      {"never", {.never = true}},
  };
  for (const Case& c : cases) {
    std::string path = std::string("/Android/General/") + c.name;
    server.Answer(path, c.reply);
    FormFields form{{"generate_id", "g1"}};
    auto started = std::chrono::steady_clock::now();
    // The 1 is what ends the wait on the path that gets no reply; the 3 s limit below fails if it
    // is ignored.
    auto outcome = testenv::Run(WebRequest::PostAsync<GeneralMpo>(server.Base() + path, &form, 1));
    ASSERT_TRUE(outcome.error) << c.name;
    std::string prefix = "Url:" + server.Base() + path + ", Error:";
    // rfind from position 0 can match just at the start, so this is a prefix test. The reason
    // between the prefix and the form differs by case and is left open.
    EXPECT_EQ(outcome.error->rfind(prefix, 0), 0u) << c.name << ": " << *outcome.error;
    EXPECT_TRUE(outcome.error->ends_with(", generate_id:g…")) << c.name << ": " << *outcome.error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << c.name;
  }
  auto down = testenv::Run(WebRequest::PostAsync("http://127.0.0.1:1/Android/User/Login"));
  ASSERT_TRUE(down.error);
  EXPECT_EQ(down.error->rfind("Url:http://127.0.0.1:1/Android/User/Login, Error:", 0), 0u) << *down.error;
}

TEST(WebRequest, ANilAnswerIsNoRecordAndIsLoggedAsNull) {
  FakeServer server;
  testenv::LogLines log;
  FormFields form{{"generate_id", "g1"}};
  auto outcome = testenv::Run(WebRequest::PostAsync<GeneralMpo>(server.Base() + "/nil", &form));
  ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
  // Two layers: outcome.value says the request went through, and what it holds says whether the
  // answer had a record. Nil gives the first without the second.
  EXPECT_FALSE(*outcome.value);
  EXPECT_TRUE(log.Mentions("Url:" + server.Base() + "/nil, generate_id:g…, Json:null"));

  // Three nested arrays of one: the record's fields, its list of rows, and a row whose first field
  // is the id 2, hence [[[2]]] in the log.
  server.Answer("/rows", {.body = Bytes({0x91, 0x91, 0x91, 0x02})});
  auto rows = testenv::Run(WebRequest::PostAsync<GeneralMpo>(server.Base() + "/rows"));
  ASSERT_TRUE(rows.value && *rows.value);
  EXPECT_EQ((*rows.value)->generalList->at(0)->id, 2);
  EXPECT_TRUE(log.Mentions("Url:" + server.Base() + "/rows, Json:[[[2]]]"));
}

TEST(WebRequest, PasswordsReachNeitherTheLogNorAFailure) {
  FakeServer server;
  testenv::LogLines log;
  // The answer repeats the password, as nil, "id" and "secret" in an array of three, so the check
  // covers text that comes from the server as well as the form.
  server.Answer("/ok", {.body = Bytes({0x93, 0xc0, 0xa2, 'i', 'd', 0xa6, 's', 'e', 'c', 'r', 'e', 't'})});
  server.Answer("/refused", {.status = 403});
  for (const char* path : {"/ok", "/refused"}) {
    FormFields form{{"generate_id", "g1"},
                    {"old_password", "secret"},
                    {"new_password", "secret"},
                    {"password", "secret"}};
    auto outcome = testenv::Run(WebRequest::PostAsync<GeneralMpo>(server.Base() + path, &form));
    if (outcome.error) EXPECT_EQ(outcome.error->find("secret"), std::string::npos) << *outcome.error;
  }
  // The real password still goes out in the body; without this the test would also pass if the
  // field were lost on the way.
  EXPECT_TRUE(server.Hits().at(0).body.find("password=secret") != std::string::npos);
  EXPECT_TRUE(log.Mentions("Url:" + server.Base() + "/ok, generate_id:g…"));
  for (const auto& line : log.All()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
}

// The private player id is what the server knows the player by: no line shows it whole, neither the
// request's, nor a failure's, nor the answer's record; each shows enough of it to tell players apart.
TEST(WebRequest, ThePrivatePlayerIdIsShownOnlyInPart) {
  using Orbelle::Api::ServerShared::User::UserMpo;
  const std::string id = "3fa8c1d2e4b5a69788776655";
  FakeServer server;
  testenv::LogLines log;
  // 0xb8 heads a string of 24 bytes (0xa0 + 24), the length of id, so an id of another length
  // needs another header byte.
  std::string answer = Bytes({0x92, 0xb8}) + id + Bytes({0xa2, 'p', '1'});
  server.Answer("/Android/User/Login", {.body = answer});
  server.Answer("/Android/User/Save", {.status = 500});
  FormFields login{{"generate_id", id}, {"app_ver", "1.0.3"}};
  auto user = testenv::Run(WebRequest::PostAsync<UserMpo>(server.Base() + "/Android/User/Login", &login));
  ASSERT_TRUE(user.value && *user.value) << user.error.value_or("");
  EXPECT_EQ((*user.value)->generate_id, id);  // the record itself keeps it whole
  FormFields save{{"generate_id", id}, {"save_data", "1&0"}};
  auto failed = testenv::Run(WebRequest::PostAsync(server.Base() + "/Android/User/Save", &save));
  ASSERT_TRUE(failed.error);

  EXPECT_EQ(failed.error->find(id), std::string::npos) << *failed.error;
  EXPECT_TRUE(failed.error->ends_with(", generate_id:3fa8c1…, save_data:1&0")) << *failed.error;
  EXPECT_TRUE(log.Has("Url:" + server.Base() + "/Android/User/Login, generate_id:3fa8c1…, app_ver:1.0.3, " +
                      "Json:[\"3fa8c1…\",\"p1\"]"));
  for (const auto& line : log.All()) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
  EXPECT_TRUE(server.Hits().at(0).body.starts_with("generate_id=" + id + "&"));

  // A short id shows half at most; a character is never cut in two.
  EXPECT_EQ(engine::log::Secret("g1"), "g…");
  EXPECT_EQ(engine::log::Secret("éé"), "é…");
  // Half is counted in bytes: é takes two and a one, so half of three is one byte, which would
  // split the é, and just the mark remains. "éé" is four bytes, and its half is one whole é.
  EXPECT_EQ(engine::log::Secret("éa"), "…");
  EXPECT_EQ(engine::log::Secret(""), "");
}

// Every request's certificates get the one policy: the platform's full validation, whose verdict
// the handler leaves as it is.
TEST(CustomCertificateHandler, SetsThePlatformsFullValidationOnARequest) {
  using Trevik::Network::CustomCertificateHandler;
  platform::http::Request request;
  CustomCertificateHandler::SetCertificateHandler(request);
  ASSERT_TRUE(request.certificateHandler);
  EXPECT_NE(dynamic_cast<const CustomCertificateHandler*>(request.certificateHandler.get()), nullptr);
  const std::uint8_t der[] = {0x30, 0x03, 0x02, 0x01, 0x01};
  EXPECT_TRUE(request.certificateHandler->ValidateCertificate(der));
}

TEST(ControllerBase, AnAreaIsTheClassNameWithoutControllerBehindTheBaseAndAndroid) {
  EXPECT_EQ(Trevik::Network::ControllerBase::AreaName("UserController"), "User");
  EXPECT_EQ(Trevik::Network::ControllerBase::AreaName("InstallReferrerController"), "InstallReferrer");
  Trevik::Network::ControllerBase user("https://game.test", "UserController");
  EXPECT_EQ(user.url(), "https://game.test/Android/User");
  EXPECT_EQ(user.FunctionAddress("Login"), "https://game.test/Android/User/Login");
  // The base is joined as given, without trimming its slash.
  Trevik::Network::ControllerBase slash("https://game.test/", "UserController");
  EXPECT_EQ(slash.FunctionAddress("Login"), "https://game.test//Android/User/Login");
}

void WriteSettings(bool testing) {
  std::string path = testenv::DataDir() + "/settings.json";
  // The stream is a temporary that closes at the end of this statement, so the whole file is
  // written before Load reads it.
  std::ofstream(path) << R"({"server": {"testing": )" << (testing ? "true" : "false")
                      << R"(, "production": "https://prod.test", "test": "https://stage.test"}})";
  platform::settings::Load(path);
}

TEST(Url, TheTestingFlagPicksTheTestAddress) {
  WriteSettings(true);
  EXPECT_EQ(Url::Main(), "https://stage.test");
  // An address set here wins over the settings. The second SetMain lifts it again, so later reads
  // go back to the settings.
  Url::SetMain("http://127.0.0.1:4000");
  EXPECT_EQ(Url::Main(), "http://127.0.0.1:4000");
  Url::SetMain("");
  EXPECT_EQ(Url::Main(), "https://stage.test");
}

TEST(Url, WithoutTheTestingFlagTheProductionAddress) {
  WriteSettings(false);
  EXPECT_EQ(Url::Main(), "https://prod.test");
}

TEST(Url, WithNoAddressAnywhereReadingItFails) {
  // Loading a file that isn't there does not throw, but it leaves no address, not even one from an
  // earlier load. HasMain asks without the exception that Main throws.
  platform::settings::Load(testenv::DataDir() + "/missing.json");
  EXPECT_FALSE(Url::HasMain());
  EXPECT_THROW(Url::Main(), std::runtime_error);
}

}  // namespace
