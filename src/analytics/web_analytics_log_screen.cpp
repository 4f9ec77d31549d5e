/*
 * Hands the active scene's name to the run's shared sender when the component starts.
 */
#include "analytics/web_analytics_log_screen.h"

#include "analytics/web_analytics.h"
#include "engine/core/scene.h"

namespace Orbelle::Analytics {

void WebAnalyticsLogScreen::Start() { WebAnalyticsManager::LogScreen(engine::scenes::ActiveName()); }

}  // namespace Orbelle::Analytics
