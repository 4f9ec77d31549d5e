// What every test program shares: a data folder of its own for each test process.
#pragma once

#include <string>

namespace testenv {

// A fresh folder, made when the process starts and removed when it ends.
const std::string& DataDir();

// The built assets (ORBELLE_ASSETS, set by CTest).
std::string AssetsDir();

}  // namespace testenv
