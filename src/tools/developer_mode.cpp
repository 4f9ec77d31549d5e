/*
 * Keeps the run's two developer settings in one shared object behind plain getters and setters,
 * with debug off and no start scene until they are set.
 */
#include "tools/developer_mode.h"

#include <utility>

namespace Orbelle::Tool::DeveloperMode {
namespace {

struct Mode {
  bool debug = false;
  std::string startScene;
};

// Built on first use, so it is ready however early a caller asks.
Mode& State() {
  static Mode mode;
  return mode;
}

}  // namespace

bool IsDebug() { return State().debug; }
void SetDebug(bool on) { State().debug = on; }

const std::string& StartScene() { return State().startScene; }
void SetStartScene(std::string scene) { State().startScene = std::move(scene); }

}  // namespace Orbelle::Tool::DeveloperMode
