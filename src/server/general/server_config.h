// Three numbers the server tunes and the device keeps across runs: when the review prompt first
// opens and how often, and the first stage that may show an interstitial. Written without a flush:
// they reach the file with the next flush that any other part makes.
#pragma once

namespace Orbelle {

class ServerConfig {
 public:
  static constexpr const char* RateDialogFirstOpenStageKey = "W5cDB4avL3SGiekx9jeWz8eMtUwAP2zN";
  static constexpr const char* RateDialogIntervalKey = "TCi4QDk2M5wNTYQXzv3L6xq5MrHwrOEo";
  static constexpr const char* FirstAdShowStageIdKey = "ILyruciYErIfYboyok3MLo6huKDiRzst";

  static constexpr int kDefaultRateDialogFirstOpenStageNum = 10;
  static constexpr int kDefaultRateDialogInterval = 5;
  static constexpr int kDefaultFirstAdShowStageId = 5;

  static int RateDialogFirstOpenStageNum();
  static void SetRateDialogFirstOpenStageNum(int value);
  static int RateDialogInterval();
  static void SetRateDialogInterval(int value);
  static int FirstAdShowStageId();
  static void SetFirstAdShowStageId(int value);
};

}  // namespace Orbelle
