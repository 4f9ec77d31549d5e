#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_env.h"

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("ORBELLE_DATA_DIR", testenv::DataDir().c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
