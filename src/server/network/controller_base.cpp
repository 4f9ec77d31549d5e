#include "server/network/controller_base.h"

namespace Trevik {

std::string_view PlatformName(Platform platform) {
  switch (platform) {
    case Platform::Editor:
      return "Editor";
    case Platform::None:
      return "None";
    case Platform::Android:
      return "Android";
    case Platform::iOS:
      return "iOS";
    case Platform::Amazon:
      return "Amazon";
    case Platform::Windows:
      return "Windows";
  }
  return "None";
}

}  // namespace Trevik

namespace Trevik::Network {

namespace {
constexpr std::string_view kControllerWord = "Controller";
}  // namespace

ControllerBase::ControllerBase(std::string baseUrl, std::string_view className)
    : url_(std::move(baseUrl) + "/" + std::string(PlatformName(Platform::Android)) + "/" +
           AreaName(className)) {}

std::string ControllerBase::FunctionAddress(std::string_view functionName) const {
  return url_ + "/" + std::string(functionName);
}

std::string ControllerBase::AreaName(std::string_view className) {
  std::string area(className);
  for (std::size_t at = area.find(kControllerWord); at != std::string::npos;
       at = area.find(kControllerWord, at))
    area.erase(at, kControllerWord.size());
  return area;
}

}  // namespace Trevik::Network
