// Every exchange with the game server: one form POST, one set of failure texts, one log line per
// decoded answer. Failures surface as RequestError from the awaited task; no password value ever
// reaches a failure text or the log.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "platform/http.h"
#include "platform/msgpack_record.h"

namespace Trevik::Network {

// One form field; a field without a value is never sent.
struct FormField {
  std::string name;
  std::optional<std::string> value;
};
// In the order the fields were added, which is the order they are sent in.
using FormFields = std::vector<FormField>;

class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WebRequest {
 public:
  static constexpr int kDefaultTimeout = 30;  // seconds, for the whole exchange
  static constexpr const char* kNoNetworkMessage = "ネットワークに繋がっていません。";

  // The answer is not read. Fields without a value are removed from the caller's form before
  // sending; with no network the call fails at once and the form is left as it was.
  static engine::Task<platform::http::Response> PostAsync(std::string url, FormFields* formFields = nullptr,
                                                          int timeout = kDefaultTimeout);
  static engine::Task<platform::http::Response> PostAsync(std::string url, int timeout) {
    return PostAsync(std::move(url), nullptr, timeout);
  }

  // The answer is one MessagePack document of record type T; a nil document gives no record.
  template <class T>
  static engine::Task<std::optional<T>> PostAsync(std::string url, FormFields* formFields = nullptr,
                                                  int timeout = kDefaultTimeout) {
    return Typed<T>(Fetch(std::move(url), formFields, timeout));
  }
  template <class T>
  static engine::Task<std::optional<T>> PostAsync(std::string url, int timeout) {
    return PostAsync<T>(std::move(url), nullptr, timeout);
  }

  // ", name:value" for each field in order, password fields left out and the player's private id
  // shown only in part; empty for no form.
  static std::string ToString(const FormFields* formFields);

 private:
  struct Answer {
    platform::msgpack::Value document;
    std::string url;
    std::string formText;
    bool secret = false;  // the form holds a password: the answer stays out of the log
  };

  // Settles the form at once, then sends; the task holds only values.
  static engine::Task<Answer> Fetch(std::string url, FormFields* formFields, int timeout);
  static engine::Task<Answer> Read(engine::Task<platform::http::Response> sending, Answer answer);
  // secretKeys: the record's elements whose texts the line shows only in part.
  static void LogAnswer(const Answer& answer, std::span<const std::size_t> secretKeys);
  static RequestError Failure(const std::string& url, const std::string& why, const std::string& formText);

  template <class T>
  static engine::Task<std::optional<T>> Typed(engine::Task<Answer> fetch) {
    Answer answer = co_await fetch;
    std::optional<T> record;
    try {
      record = platform::msgpack::Read<std::optional<T>>(answer.document);
      if constexpr (requires { T::SecretKeys(); }) {
        static constexpr auto kSecretKeys = T::SecretKeys();
        LogAnswer(answer, kSecretKeys);
      } else {
        LogAnswer(answer, {});
      }
    } catch (const std::exception& e) {
      throw Failure(answer.url, e.what(), answer.formText);
    }
    co_return record;
  }
};

}  // namespace Trevik::Network
