// Placed in a scene's data: when it starts, the scene's name goes to web analytics as a screen view.
#pragma once

#include "engine/core/component.h"

namespace Orbelle::Analytics {

class WebAnalyticsLogScreen : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Orbelle::Analytics
