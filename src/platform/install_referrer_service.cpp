/*
 * Keeps one settable answer and posts it to the main thread for each question.
 */
#include "platform/install_referrer_service.h"

#include "engine/core/task.h"

namespace platform::install_referrer {
namespace {

std::optional<std::string>& Answer() {
  static std::optional<std::string> answer = std::string();
  return answer;
}

}  // namespace

void GetReferrer(std::function<void(const std::string&)> receive) {
  const std::optional<std::string>& answer = Answer();
  if (!answer || !receive) return;
  // The text is copied now, so a later SetAnswer does not change an answer already posted.
  engine::PostToMain([receive = std::move(receive), text = *answer] { receive(text); });
}

void SetAnswer(std::optional<std::string> answer) { Answer() = std::move(answer); }

}  // namespace platform::install_referrer
