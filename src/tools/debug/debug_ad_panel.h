// The developer's ad panel: for the interstitial or the video spot, one row per network type with the
// advertising table's entry and the player's client for it, and a forced show of any listed client.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Text;
}
namespace Trevik::Ad {
class AdClientBase;
class AdManager;
}  // namespace Trevik::Ad
class Dialog;

namespace Orbelle::Tool {

class DebugAdNode;

class DebugAdPanel : public engine::Component {
 public:
  static constexpr int kInterstitialSpot = 1;
  static constexpr int kVideoSpot = 2;

  // Set by scene data; adManager gives the run's advertising table (none before start-up built it).
  Dialog* menuDialog = nullptr;
  Dialog* clientDialog = nullptr;
  engine::Text* clientTypeText = nullptr;
  DebugAdNode* nodeBase = nullptr;
  std::vector<DebugAdNode*> nodeList;
  std::function<const Trevik::Ad::AdManager*()> adManager;

  void Open();
  void ClickInterstitial();
  void ClickVideo();

  // The text of row i: the entry of its type (or "null") and the class name of its client.
  static std::string RowText(const std::string* type, const std::string* percent,
                             const Trevik::Ad::AdClientBase* client);

 private:
  using Show = std::function<void(std::shared_ptr<Trevik::Ad::AdClientBase>)>;
  void Fill(const std::vector<std::shared_ptr<Trevik::Ad::AdClientBase>>* clients, int spot,
            const char* title, const Show& show);
};

}  // namespace Orbelle::Tool
