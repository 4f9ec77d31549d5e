// Form POSTs that never block a frame: a request starts at once, the frame loop drives every
// request with Poll, and each answer reaches its callback on the main thread inside Poll.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::http {

// Sent as application/x-www-form-urlencoded, in this order.
struct Field {
  std::string name;
  std::string value;
};
using Form = std::vector<Field>;

// A request's own say on the server's certificate. It is asked only about a certificate that the
// platform's full validation (trusted chain, matching host name, validity period) has passed, and
// only over https; false refuses it, and the request fails before anything is sent.
class CertificateHandler {
 public:
  virtual ~CertificateHandler() = default;
  // certificateData: the server's own certificate, DER-encoded. Called on the main thread.
  virtual bool ValidateCertificate(std::span<const std::uint8_t> certificateData) const = 0;
};

inline constexpr std::size_t kDefaultMaxAnswer = std::size_t{4} << 20;
inline constexpr std::chrono::milliseconds kDefaultTimeout = std::chrono::seconds(30);

struct Request {
  std::string url{};
  Form form{};
  // For the whole exchange, in real time; under a wall clock moved by hand, also in that clock's time.
  std::chrono::milliseconds timeout = kDefaultTimeout;
  std::size_t maxAnswer = kDefaultMaxAnswer;  // a longer body fails as TooLarge
  // None: the platform's validation alone.
  std::shared_ptr<const CertificateHandler> certificateHandler{};
};

// HttpStatus: any status outside 2xx, a redirect included (none is followed).
enum class ErrorKind { None, Timeout, NoConnection, TooLarge, HttpStatus, Other };

struct Response {
  long status = 0;   // the HTTP status; 0 when no answer came
  std::string body;  // the answer's bytes, also with an error status
  ErrorKind error = ErrorKind::None;
  std::string errorText;  // why, in words; names no form field
  bool Ok() const { return error == ErrorKind::None; }
};

// A request in flight. Copies name the same request; dropping them changes nothing.
class Handle {
 public:
  Handle() = default;
  // The callback will not run. Nothing happens for a request that has already answered.
  void Cancel() const;
  // Started, and neither answered nor cancelled.
  bool Pending() const;

 private:
  friend Handle Post(Request request, std::function<void(Response)> done);
  explicit Handle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

// Certificates are always checked in full. Offline, the request fails as NoConnection at the next
// Poll, without touching the network. The form's values never reach the log.
Handle Post(Request request, std::function<void(Response)> done);

// Moves every request on without waiting, then runs the callbacks of those that ended. Once a frame.
void Poll();

// Requests started and not yet answered or cancelled.
std::size_t InFlight();

}  // namespace platform::http
