#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/test_env.h"

namespace {

// CTest runs each test of a program in a process and a data folder of its own, so no test resets
// what an earlier one left in static state. Run by hand, several tests share one process, and some
// fail where nothing is wrong: the program says so before its first test and after its last.
class OneTestAProcess : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest& unit) override {
    if (unit.test_to_run_count() > 1) std::cout << Notice() << std::flush;
  }
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    if (unit.test_to_run_count() > 1 && unit.Failed()) std::cout << Notice() << std::flush;
  }

 private:
  // The program is build/PRESET/tests/test_FOLDER, and CTest labels its tests FOLDER.
  static std::string Notice() {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    std::string name = program.filename().string();
    std::string folder = name.starts_with("test_") ? name.substr(5) : name;
    std::string preset = program.parent_path().parent_path().filename().string();
    if (preset.empty()) preset = "release";
    return "Note: these tests run one per process, each with a data folder of its own; run together in\n"
           "one process, some fail where nothing is wrong. From the project's root, run them with\n"
           "  ctest --preset " +
           preset + " -L " + folder + "\n";
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("ORBELLE_DATA_DIR", testenv::DataDir().c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess);
  return RUN_ALL_TESTS();
}
