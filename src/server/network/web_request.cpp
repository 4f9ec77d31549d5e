#include "server/network/web_request.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "engine/core/log.h"
#include "platform/network.h"
#include "server/network/custom_certificate_handler.h"

namespace Trevik::Network {
namespace {

using platform::http::Response;

bool IsPasswordField(std::string_view name) {
  return name == "password" || name == "old_password" || name == "new_password";
}

// The private id the server knows the player by: lines show enough of it to tell players apart.
bool IsPlayerIdField(std::string_view name) { return name == "generate_id"; }

// What a request needs once the caller's form has been settled, so that the sending coroutine
// holds only values.
struct Prepared {
  std::string url;
  platform::http::Form form;
  std::string formText;
  bool secret = false;
  bool offline = false;
};

Prepared Prepare(std::string url, FormFields* formFields) {
  Prepared prepared;
  prepared.url = std::move(url);
  if (!platform::network::Reachable()) {
    prepared.offline = true;
    return prepared;
  }
  if (formFields) {
    std::erase_if(*formFields, [](const FormField& field) { return !field.value; });
    for (const FormField& field : *formFields) {
      if (!field.value) continue;  // none is left after the erase; this keeps the reading local
      prepared.form.push_back({field.name, *field.value});
      prepared.secret = prepared.secret || IsPasswordField(field.name);
    }
  }
  prepared.formText = WebRequest::ToString(formFields);
  return prepared;
}

}  // namespace

RequestError WebRequest::Failure(const std::string& url, const std::string& why,
                                 const std::string& formText) {
  return RequestError("Url:" + url + ", Error:" + why + formText);
}

namespace {

engine::Task<Response> Send(Prepared request, int timeout) {
  if (request.offline) throw RequestError(WebRequest::kNoNetworkMessage);
  engine::Completion<Response> answer;
  platform::http::Request sending{
      .url = request.url, .form = std::move(request.form), .timeout = std::chrono::seconds(timeout)};
  CustomCertificateHandler::SetCertificateHandler(sending);
  platform::http::Post(std::move(sending), [answer](Response response) { answer.Set(std::move(response)); });
  Response response = co_await answer.Wait();
  if (!response.Ok())
    throw RequestError("Url:" + request.url + ", Error:" + response.errorText + request.formText);
  co_return response;
}

}  // namespace

engine::Task<Response> WebRequest::PostAsync(std::string url, FormFields* formFields, int timeout) {
  return Send(Prepare(std::move(url), formFields), timeout);
}

engine::Task<WebRequest::Answer> WebRequest::Fetch(std::string url, FormFields* formFields, int timeout) {
  Prepared prepared = Prepare(std::move(url), formFields);
  Answer answer{
      .document = {}, .url = prepared.url, .formText = prepared.formText, .secret = prepared.secret};
  return Read(Send(std::move(prepared), timeout), std::move(answer));
}

engine::Task<WebRequest::Answer> WebRequest::Read(engine::Task<Response> sending, Answer answer) {
  Response response = co_await sending;
  try {
    answer.document = platform::msgpack::Decode(std::string_view(response.body));
  } catch (const std::exception& e) {
    throw Failure(answer.url, e.what(), answer.formText);
  }
  co_return answer;
}

void WebRequest::LogAnswer(const Answer& answer, std::span<const std::size_t> secretKeys) {
  if (answer.secret) {
    engine::log::Info("Url:{}{}", answer.url, answer.formText);
    return;
  }
  if (secretKeys.empty()) {
    engine::log::Info("Url:{}{}, Json:{}", answer.url, answer.formText,
                      platform::msgpack::ToJson(answer.document));
    return;
  }
  platform::msgpack::Value shown = answer.document;
  if (platform::msgpack::Value::Array* items = shown.Items())
    for (std::size_t key : secretKeys)
      if (key < items->size())
        if (const std::string* text = (*items)[key].Text()) (*items)[key] = engine::log::Secret(*text);
  engine::log::Info("Url:{}{}, Json:{}", answer.url, answer.formText, platform::msgpack::ToJson(shown));
}

std::string WebRequest::ToString(const FormFields* formFields) {
  std::string text;
  if (!formFields) return text;
  for (const FormField& field : *formFields) {
    if (IsPasswordField(field.name)) continue;
    std::string value = field.value.value_or("");
    text += ", " + field.name + ":" + (IsPlayerIdField(field.name) ? engine::log::Secret(value) : value);
  }
  return text;
}

}  // namespace Trevik::Network
