// The app store's install referrer: the campaign text the app was installed with and two times, as
// one text "referrer,click seconds,install-begin seconds" (seconds since 1970, UTC). It answers
// later, on the main thread. This stand-in answers empty unless a test gives it a text, or none at all.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::install_referrer {

// Asks; receive runs once with the answer at the start of a later frame, or never when the service
// has been told to stay silent.
void GetReferrer(std::function<void(const std::string&)> receive);

// What the next questions are answered with; none makes the service stay silent.
void SetAnswer(std::optional<std::string> answer);

}  // namespace platform::install_referrer
