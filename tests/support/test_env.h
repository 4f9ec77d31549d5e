// What every test program shares: a data folder of its own for each test process, the built assets,
// and pictures of what was drawn.
#pragma once

#include <string>

namespace testenv {

// A fresh folder, made when the process starts and removed when it ends.
const std::string& DataDir();

// The built assets (ORBELLE_ASSETS, set by CTest).
std::string AssetsDir();

// With ORBELLE_SAVE_PICTURES set, the frame last drawn goes to NAME.png in the working folder, to be
// looked at; otherwise nothing happens.
void SavePicture(const std::string& name);

}  // namespace testenv
