/*
 * Runs form POSTs on one curl multi handle that the whole process shares. Post hands the request
 * to Client::Start, which prepares a Transfer and adds it to that handle, or queues a ready
 * failure when there is no network or the setup fails. Poll moves the transfers on, turns those
 * that ended into Finished entries and then runs their callbacks. A Handle holds just an id that
 * the client looks up, and the client's state has no lock, so all calls belong on one thread.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/network.h"

namespace platform::http {
namespace {

// Only a 2xx answer delivers: a redirect is not followed, so it delivers nothing either.
constexpr long kFirstSuccessStatus = 200;
constexpr long kFirstStatusAfterSuccess = 300;

// The wall clock when it moves only when told (the driver's, a test's), without the offset: the
// offset turns the calendar, it is not time that passes. Empty when the clock keeps real time.
std::optional<std::chrono::system_clock::time_point> HandClock() {
  if (!engine::clock::Manual()) return std::nullopt;
  return engine::clock::Now() - engine::clock::Offset();
}

// The TLS library asks this about every certificate of the server's chain, with its own verdict. A
// certificate it refused stays refused; the request's handler has its say on the server's own.
int VerifyCertificate(int preverified, X509_STORE_CTX* store) {
  // Depth 0 is the server's own certificate; the issuers above it keep the library's verdict.
  if (!preverified || X509_STORE_CTX_get_error_depth(store) != 0) return preverified;
  auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
  auto* handler =
      ssl ? static_cast<const CertificateHandler*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl))) : nullptr;
  X509* certificate = X509_STORE_CTX_get_current_cert(store);
  if (!handler || !certificate) return 0;
  unsigned char* der = nullptr;
  // With der null, i2d_X509 allocates the buffer itself; OPENSSL_free below gives it back.
  int size = i2d_X509(certificate, &der);
  if (size <= 0) return 0;
  bool valid = false;
  // A std::exception from the handler leaves valid false, so the certificate is refused.
  try {
    valid = handler->ValidateCertificate(std::span<const std::uint8_t>(der, static_cast<std::size_t>(size)));
  } catch (const std::exception& e) {
    engine::log::Error("A certificate handler failed: {}", e.what());
  }
  OPENSSL_free(der);
  return valid ? 1 : 0;
}

// Called for each new TLS connection of a request that has a handler: the platform's own checks
// stay as they are, and VerifyCertificate asks the handler after them.
CURLcode HandOverCertificates(CURL*, void* context, void* handler) {
  auto* ssl = static_cast<SSL_CTX*>(context);
  SSL_CTX_set_app_data(ssl, handler);
  SSL_CTX_set_verify(ssl, SSL_VERIFY_PEER, &VerifyCertificate);
  return CURLE_OK;
}

// Owns what curl uses during one request. Curl keeps bare pointers to the form text, the headers,
// the error buffer and the Transfer itself, so it must stay at one address while its easy handle
// is in use.
struct Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string url;
  std::string fields;
  std::string body;
  std::size_t maxAnswer = 0;
  std::chrono::milliseconds timeout{};
  std::shared_ptr<const CertificateHandler> certificateHandler;
  // A transfer keeps real time for its time-out; under a clock moved by hand the time-out is also
  // reached once that clock has passed it, so a test can wait one out by moving the clock.
  std::optional<std::chrono::system_clock::time_point> handDeadline;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::function<void(Response)> done;

  ~Transfer() {
    // The easy handle goes before the header list it refers to.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

// An ended request cut loose from curl, so its callback can run after the transfer is gone.
struct Finished {
  std::uint64_t id;
  std::function<void(Response)> done;
  Response response;
};

// Between calls, an unanswered request is either in live_ or in queued_; while Poll runs
// callbacks, it may also wait in delivering_. Pending, InFlight and Cancel therefore look at all
// three.
class Client {
 public:
  ~Client() {
    // Curl wants the easy handles taken out before they are cleaned up, and the multi handle
    // cleaned up last.
    for (auto& [id, transfer] : live_) curl_multi_remove_handle(multi_, transfer->easy);
    live_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  std::uint64_t Start(Request request, std::function<void(Response)> done) {
    std::uint64_t id = nextId_++;
    // The failure is queued instead of reported here, so the callback can't run before the caller
    // has its Handle.
    if (!network::Reachable()) {
      Response response;
      response.error = ErrorKind::NoConnection;
      response.errorText = "The device has no network";
      queued_.push_back({id, std::move(done), std::move(response)});
      return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->url = std::move(request.url);
    transfer->maxAnswer = request.maxAnswer;
    transfer->timeout = request.timeout;
    transfer->certificateHandler = request.certificateHandler;
    // With the hand clock at 12:00:00 and a time-out of 30 seconds, the deadline is 12:00:30 on
    // that clock.
    if (auto now = HandClock()) transfer->handDeadline = *now + request.timeout;
    transfer->done = std::move(done);
    if (!Prepare(*transfer, request) || curl_multi_add_handle(Multi(), transfer->easy) != CURLM_OK) {
      Response response;
      response.error = ErrorKind::Other;
      response.errorText = "The request could not be made";
      // The Transfer dies at the return, so its callback is moved out to the queue.
      queued_.push_back({id, std::move(transfer->done), std::move(response)});
      return id;
    }
    live_.emplace(id, std::move(transfer));
    return id;
  }

  void Cancel(std::uint64_t id) {
    if (auto it = live_.find(id); it != live_.end()) {
      curl_multi_remove_handle(multi_, it->second->easy);
      live_.erase(it);
    }
    std::erase_if(queued_, [id](const Finished& f) { return f.id == id; });
    delivering_.erase(id);
  }

  bool Pending(std::uint64_t id) const {
    if (live_.contains(id) || delivering_.contains(id)) return true;
    for (const Finished& f : queued_)
      if (f.id == id) return true;
    return false;
  }

  std::size_t InFlight() const { return live_.size() + queued_.size() + delivering_.size(); }

  void Poll() {
    // A Poll called from inside a callback returns at once; the outer one is still working through
    // its answers.
    if (polling_ || (live_.empty() && queued_.empty())) return;
    polling_ = true;
    // Taking the whole queue leaves failures that callbacks cause below for the next Poll, so a
    // callback that retries offline can't keep this one going.
    std::vector<Finished> finished = std::exchange(queued_, {});
    if (!live_.empty()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish must read the result before the handle is removed, since removal makes the
        // message invalid.
        finished.push_back(
            {transfer->id, std::move(transfer->done), Finish(*transfer, message->data.result)});
        curl_multi_remove_handle(multi_, transfer->easy);
        live_.erase(transfer->id);
      }
      // Comes after curl's own results, so an answer that has already arrived wins over a deadline
      // passed by hand.
      if (auto now = HandClock()) TimeOutByHand(*now, finished);
    }
    // All ids go in before the first callback runs, so that a callback can cancel another request
    // that ended in the same Poll.
    for (const Finished& f : finished) delivering_.insert(f.id);
    for (Finished& f : finished) {
      // A callback that ran before may have cancelled this one.
      if (delivering_.erase(f.id) == 0) continue;
      // The id has already left delivering_, so inside its own callback a request is no longer
      // pending. An exception is logged, and the remaining callbacks still run.
      try {
        f.done(std::move(f.response));
      } catch (const std::exception& e) {
        engine::log::Error("An answer's callback failed: {}", e.what());
      } catch (...) {
        engine::log::Error("An answer's callback failed");
      }
    }
    polling_ = false;
  }

 private:
  void TimeOutByHand(std::chrono::system_clock::time_point now, std::vector<Finished>& finished) {
    for (auto it = live_.begin(); it != live_.end();) {
      Transfer& t = *it->second;
      // Reaching the deadline exactly counts as timed out. A transfer started while the clock kept
      // real time has no hand deadline and is left to curl.
      if (!t.handDeadline || now < *t.handDeadline) {
        ++it;
        continue;
      }
      Response response;
      response.error = ErrorKind::Timeout;
      response.errorText = "Timed out after " + std::to_string(t.timeout.count()) + " milliseconds";
      // t lives in the map entry erased below, so its callback is moved out first.
      finished.push_back({t.id, std::move(t.done), std::move(response)});
      curl_multi_remove_handle(multi_, t.easy);
      it = live_.erase(it);
    }
  }

  // Made when the first prepared request is added. A transfer in live_ means that multi_ exists,
  // which is why the other methods use it directly.
  CURLM* Multi() {
    if (!multi_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi_ = curl_multi_init();
    }
    return multi_;
  }

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Taking fewer bytes than offered makes curl end the transfer, and tooLarge tells Finish why.
    // With a limit of 100 and 90 held, 10 more fit and 11 do not.
    if (transfer->body.size() + bytes > transfer->maxAnswer) {
      transfer->tooLarge = true;
      return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
  }

  // Names and values are escaped separately, so an & or = inside them can't pass for a separator:
  // a with "1&2" and b with "x y" give a=1%262&b=x%20y.
  static std::string Encode(CURL* easy, const Form& form) {
    std::string text;
    for (const Field& field : form) {
      if (!text.empty()) text += '&';
      for (const std::string* part : {&field.name, &field.value}) {
        char* escaped = curl_easy_escape(easy, part->data(), static_cast<int>(part->size()));
        if (escaped) text += escaped;
        curl_free(escaped);
        if (part == &field.name) text += '=';
      }
    }
    return text;
  }

  static bool Prepare(Transfer& t, const Request& request) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    t.fields = Encode(t.easy, request.form);
    t.headers = curl_slist_append(t.headers, "Content-Type: application/x-www-form-urlencoded");
    // The empty header stops curl from asking for a 100-continue before it sends the body.
    t.headers = curl_slist_append(t.headers, "Expect:");
    bool ok = true;
    // Once one option fails the rest are skipped, and ok stays false. Curl takes the value as a
    // variable argument, so it must have the exact type the option expects, hence 1L and the
    // casts.
    auto set = [&](CURLoption option, auto value) {
      ok = ok && curl_easy_setopt(t.easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, t.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDS, t.fields.c_str());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.fields.size()));
    set(CURLOPT_HTTPHEADER, t.headers);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Curl gets a raw pointer here; the Transfer's shared_ptr keeps the handler alive.
    if (t.certificateHandler) {
      set(CURLOPT_SSL_CTX_FUNCTION, &HandOverCertificates);
      set(CURLOPT_SSL_CTX_DATA, const_cast<CertificateHandler*>(t.certificateHandler.get()));
    }
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxAnswer));
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, &t);
    set(CURLOPT_ERRORBUFFER, t.errorBuffer);
    set(CURLOPT_PRIVATE, &t);
    return ok;
  }

  static Response Finish(Transfer& t, CURLcode result) {
    Response response;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(t.body);
    // Curl's message for this transfer is preferred; the buffer stays empty when it wrote none.
    std::string why = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
    switch (result) {
      case CURLE_OK:
        // 204 passes; 301 and 404 become HttpStatus, with the body kept.
        if (response.status < kFirstSuccessStatus || response.status >= kFirstStatusAfterSuccess) {
          response.error = ErrorKind::HttpStatus;
          response.errorText = "HTTP status " + std::to_string(response.status);
        }
        return response;
      case CURLE_OPERATION_TIMEDOUT:
        response.error = ErrorKind::Timeout;
        break;
      case CURLE_COULDNT_CONNECT:
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
        response.error = ErrorKind::NoConnection;
        break;
      // Given when the announced length is already over the limit. A body stopped by Receive ends
      // as a write error and is recognised by tooLarge in the default case.
      case CURLE_FILESIZE_EXCEEDED:
        response.error = ErrorKind::TooLarge;
        break;
      default:
        response.error = t.tooLarge ? ErrorKind::TooLarge : ErrorKind::Other;
        break;
    }
    response.errorText = response.error == ErrorKind::TooLarge
                             ? "The answer is longer than " + std::to_string(t.maxAnswer) + " bytes"
                             : why;
    return response;
  }

  CURLM* multi_ = nullptr;
  // Starts at 1, because 0 marks a Handle that names no request.
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::unique_ptr<Transfer>> live_;
  std::vector<Finished> queued_;        // answered without the network; delivered at the next Poll
  std::set<std::uint64_t> delivering_;  // answered in this Poll, callback not yet run
  bool polling_ = false;
};

Client& TheClient() {
  static Client client;
  return client;
}

}  // namespace

void Handle::Cancel() const {
  if (id_) TheClient().Cancel(id_);
}

bool Handle::Pending() const { return id_ && TheClient().Pending(id_); }

Handle Post(Request request, std::function<void(Response)> done) {
  return Handle(TheClient().Start(std::move(request), std::move(done)));
}

void Poll() { TheClient().Poll(); }

std::size_t InFlight() { return TheClient().InFlight(); }

}  // namespace platform::http
