#include "server/general/server_config.h"

#include "platform/preference_store.h"

namespace Orbelle {

int ServerConfig::RateDialogFirstOpenStageNum() {
  return platform::Prefs().GetInt(RateDialogFirstOpenStageKey, kDefaultRateDialogFirstOpenStageNum);
}
void ServerConfig::SetRateDialogFirstOpenStageNum(int value) {
  platform::Prefs().SetInt(RateDialogFirstOpenStageKey, value);
}

int ServerConfig::RateDialogInterval() {
  return platform::Prefs().GetInt(RateDialogIntervalKey, kDefaultRateDialogInterval);
}
void ServerConfig::SetRateDialogInterval(int value) {
  platform::Prefs().SetInt(RateDialogIntervalKey, value);
}

int ServerConfig::FirstAdShowStageId() {
  return platform::Prefs().GetInt(FirstAdShowStageIdKey, kDefaultFirstAdShowStageId);
}
void ServerConfig::SetFirstAdShowStageId(int value) {
  platform::Prefs().SetInt(FirstAdShowStageIdKey, value);
}

}  // namespace Orbelle
