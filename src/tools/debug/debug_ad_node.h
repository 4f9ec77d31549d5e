// One row of the ad panel: a network type's table entry and the client the player holds for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}
namespace Trevik::Ad {
class AdClientBase;
}

namespace Orbelle::Tool {

class DebugAdNode : public engine::Component {
 public:
  using ClickAction = std::function<void(std::shared_ptr<Trevik::Ad::AdClientBase>)>;

  engine::Text* nameText = nullptr;  // set by scene data

  std::shared_ptr<Trevik::Ad::AdClientBase> adClient;

  void Initialize(const std::string& name, std::shared_ptr<Trevik::Ad::AdClientBase> client,
                  ClickAction action);
  // The row's button.
  void Click();

 private:
  ClickAction clickAction_;
};

}  // namespace Orbelle::Tool
