// The one place that sets a request's certificate policy, for every request to the game server and
// to web analytics: the platform's full validation (trusted chain, matching host name, validity
// period), and no other verdict, so no request accepts a certificate that validation rejects.
#pragma once

#include <cstdint>
#include <span>

#include "platform/http.h"

namespace Trevik::Network {

class CustomCertificateHandler : public platform::http::CertificateHandler {
 public:
  // Called for every request before it is sent. A failure here is logged at error level and the
  // request goes on with the platform's default validation, which is the full one too.
  static void SetCertificateHandler(platform::http::Request& request);

  // Asked only once the platform's validation has passed the certificate: that verdict stands.
  bool ValidateCertificate(std::span<const std::uint8_t> certificateData) const override;
};

}  // namespace Trevik::Network
