/*
 * Each frame first advances a playing video and then matches the card, the sheet and the video's
 * widgets to the network's current showing. Closing goes to the network first and redraws in the
 * same call, so no stale frame is left up.
 */
#include "ads/ad_screen.h"

#include <cmath>
#include <string>

#include "engine/core/clock.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "platform/ad_network.h"

namespace screen = platform::ads::screen;

void AdScreen::Update() {
  if (screen::Current().kind == screen::Kind::Video) screen::Play(engine::Time::UnscaledDeltaTime());
  Show();
}

void AdScreen::TapClose() {
  screen::Close();
  Show();
}

void AdScreen::Show() {
  screen::Showing showing = screen::Current();
  if (card && card->ActiveSelf() != (showing.kind == screen::Kind::Interstitial))
    card->SetActive(showing.kind == screen::Kind::Interstitial);
  if (sheet && sheet->ActiveSelf() != (showing.kind == screen::Kind::Video))
    sheet->SetActive(showing.kind == screen::Kind::Video);
  if (showing.kind != screen::Kind::Video) return;
  // A length of zero draws a full bar instead of dividing by zero; 7.5 seconds played of 30 fill
  // 0.25.
  if (progress)
    progress->SetFillAmount(showing.length > 0 ? static_cast<float>(showing.played / showing.length) : 1);
  if (secondsLeft) {
    // Rounded up, so 4.2 seconds left reads 5.
    int left = static_cast<int>(std::ceil(showing.length - showing.played));
    secondsLeft->SetText(showing.finished ? std::string() : std::to_string(left));
  }
  if (rewardMark && rewardMark->ActiveSelf() != showing.finished) rewardMark->SetActive(showing.finished);
}
