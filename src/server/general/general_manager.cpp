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
  Controllers::GeneralController controller(Url::Main());
  try {
    auto answer = co_await controller.GetGeneral();
    if (answer && answer->generalList) {
      generalList_ = *answer->generalList;
      CheckGeneralInfo(generalList_);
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
