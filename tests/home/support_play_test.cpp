// The Help tab's mail forms as a player fills them in, on the settings the game ships with.
#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "frame/localization.h"
#include "platform/open_url.h"
#include "play/play_fixture.h"

namespace {

using playtest::PlayTest;
using playtest::Seen;

class MailForms : public PlayTest {
 protected:
  void TearDown() override {
    platform::SetUrlHandler(nullptr);
    PlayTest::TearDown();
  }
  // Taps what shows the text, as a finger on its row would.
  void TapText(const std::string& text) {
    for (const Seen& s : Look())
      if (s.text == text && s.a > 0.05f) {
        TapAt(s.x + s.w / 2, s.y + s.h / 2);
        return;
      }
    ADD_FAILURE() << "nothing shows " << text;
  }
};

// As shipped, the settings name no support address: a send says that no mail can go from here and
// leaves the form open with what was typed, instead of opening a mail to nobody.
TEST_F(MailForms, WithoutASupportAddressASendSaysSoAndKeepsTheForm) {
  ArrangeReturning(12, {{UserData::IsAppRatedKey, 1}});
  Launch();
  // Past what the arrival opens: Home is free to use once nothing has come up for three seconds.
  int quiet = 0;
  ASSERT_TRUE(Until([&] {
    if (TapPastArrival())
      quiet = 0;
    else if (CanTap("playButton"))
      ++quiet;
    return quiet >= 12;
  }));
  std::vector<std::string> opened;
  platform::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
  Tap("helpButton");
  Step(1);
  for (std::string form : {"contactDialog", "feedbackDialog"}) {
    SCOPED_TRACE(form);
    Tap(form == "contactDialog" ? "contactButton" : "feedbackButton");
    ASSERT_TRUE(Until([&] { return CanTap(form + "/window/enterButton"); }, 5));
    Tap(form + "/window/contactType");
    Step(0.5);
    TapText(Localization::GetText(form == "contactDialog" ? "149" : "153"));
    Step(0.5);
    Tap(form + "/window/comment");
    Do("type It stops at stage 12");
    if (form == "contactDialog") {
      Tap(form + "/window/GmailObject/address");
      Do("type mina@example.org");
    }
    Step(0.5);
    EXPECT_FALSE(Shows(Localization::GetText("contact_no_mail")));
    Tap(form + "/window/enterButton");
    Step(1);
    EXPECT_TRUE(Shows(Localization::GetText("contact_no_mail")));
    EXPECT_TRUE(opened.empty()) << opened.front();
    EXPECT_TRUE(CanTap(form + "/window/enterButton")) << "the form stays open";
    EXPECT_TRUE(Shows("It stops at stage 12")) << "what was typed stays";
    Tap(form + "/window/closeButton");
    Step(1);
  }
}

}  // namespace
