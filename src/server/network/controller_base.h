// The base of every server controller: one server area, whose address is fixed when the controller
// is made. A controller's calls copy what they need into the task they return, so a controller made
// for one call may be dropped at once.
#pragma once

#include <string>
#include <string_view>

#include "server/network/web_request.h"

namespace Trevik {

// The device families the address knows; the game always speaks as Android.
enum class Platform { Editor = -2, None = -1, Android = 0, iOS = 1, Amazon = 2, Windows = 3 };

// The platform's name, the address segment after the base address.
std::string_view PlatformName(Platform platform);

}  // namespace Trevik

namespace Trevik::Network {

class ControllerBase {
 public:
  // className is the controller's own class name; the area is that name without "Controller".
  ControllerBase(std::string baseUrl, std::string_view className);

  // The area address: base address, platform, area.
  const std::string& url() const { return url_; }
  std::string FunctionAddress(std::string_view functionName) const;

  engine::Task<platform::http::Response> PostAsync(std::string_view functionName,
                                                   FormFields* formFields = nullptr,
                                                   int timeout = WebRequest::kDefaultTimeout) const {
    return WebRequest::PostAsync(FunctionAddress(functionName), formFields, timeout);
  }

  template <class T>
  engine::Task<std::optional<T>> PostAsync(std::string_view functionName, FormFields* formFields = nullptr,
                                           int timeout = WebRequest::kDefaultTimeout) const {
    return WebRequest::PostAsync<T>(FunctionAddress(functionName), formFields, timeout);
  }

  // The area of a controller class: every "Controller" in the name removed.
  static std::string AreaName(std::string_view className);

 private:
  std::string url_;
};

}  // namespace Trevik::Network
