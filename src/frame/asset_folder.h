// Where the game's built assets live, so that the tables and clips loaded by name can be found.
#pragma once

#include <string>

namespace frame {

// Until the app sets it: ORBELLE_ASSETS, else "assets" in the working folder.
const std::string& AssetFolder();
void SetAssetFolder(std::string folder);

}  // namespace frame
