#include "server/network/custom_certificate_handler.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"

namespace Trevik::Network {

void CustomCertificateHandler::SetCertificateHandler(platform::http::Request& request) {
  try {
    static const auto handler = std::make_shared<const CustomCertificateHandler>();
    request.certificateHandler = handler;
  } catch (const std::exception& e) {
    engine::log::Error("{}", e.what());
  }
}

bool CustomCertificateHandler::ValidateCertificate(std::span<const std::uint8_t>) const { return true; }

}  // namespace Trevik::Network
