// orbelle-drive: the game without a window, driven one command a line from standard input.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/driver.h"
#include "app/options.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseOptions(argc, argv, true);
  if (!parsed.options) {
    std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
    if (parsed.exitCode == 0 && parsed.message.find("Usage") != std::string::npos)
      std::fputs(app::Driver::Help(), stdout);
    return parsed.exitCode;
  }
  app::Driver driver(*parsed.options);
  if (!driver.Started()) {
    std::fprintf(stderr, "orbelle-drive: %s\n", driver.StartError().c_str());
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    // Flushed at once: whoever drives the game waits for this answer before its next command.
    std::cout << driver.Command(line) << '\n' << std::flush;
  }
  return 0;
}
