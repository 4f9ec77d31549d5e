#include "server/general/general_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "server/controllers/general_controller.h"
#include "server/general/server_config.h"
#include "server/network/url.h"

namespace Orbelle {

namespace {
constexpr int kReviewPromptRow = 2;
constexpr int kInterstitialRow = 3;
}  // namespace

engine::Task<> GeneralManager::GetGeneral() {
  try {
    Controllers::GeneralController controller(Url::Main());
    auto answer = co_await controller.GetGeneral();
    if (answer && answer->generalList) {
      // The rows are checked before they are kept: a list with an empty row is a bad answer, and
      // the version check goes on with the list held before.
      CheckGeneralInfo(*answer->generalList);
      generalList_ = *answer->generalList;
    }
  } catch (const std::exception&) {
    engine::log::Write(engine::LogLevel::Error,
                       "GeneralManager.GetGeneral : Failed GeneralController.GetGeneral()");
  }
}

void GeneralManager::CheckGeneralInfo(const Rows& generalList) {
  for (const auto& row : generalList) {
    if (!row) throw std::runtime_error("a general settings row is empty");
    if (row->id == kReviewPromptRow) {
      ServerConfig::SetRateDialogFirstOpenStageNum(row->int1);
      ServerConfig::SetRateDialogInterval(row->int2);
    } else if (row->id == kInterstitialRow) {
      ServerConfig::SetFirstAdShowStageId(row->int1);
    }
  }
}

}  // namespace Orbelle
