// A server's answer, as any server (or anything that answers in its place) may send it: decoded within
// the limits, logged, and read as each record the game asks for. A document that decodes must encode
// to bytes that decode and encode to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/shared/save_data_mpo.h"
#include "engine/core/log.h"
#include "platform/msgpack_record.h"
#include "server/ad/ad_info_mpo.h"
#include "server/purchase/product_info_mpo.h"
#include "server/records/general_mpo.h"
#include "server/records/login_bonus_mpo.h"
#include "server/records/present_mpo.h"
#include "server/records/product_mpo.h"
#include "server/records/takeover_mpo.h"
#include "server/records/user_mpo.h"

namespace {

namespace msgpack = platform::msgpack;
namespace shared = Orbelle::Api::ServerShared;

template <class T>
void As(const msgpack::Value& document) {
  try {
    std::optional<T> record = msgpack::Read<std::optional<T>>(document);
    if (record) msgpack::Decode(msgpack::Encode(msgpack::Write(*record)));
  } catch (const msgpack::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  msgpack::Value document;
  try {
    document = msgpack::Decode(std::span(data, size));
  } catch (const msgpack::Error&) {
    return 0;
  }
  msgpack::ToJson(document);
  // Compared as bytes, for a NaN equals nothing.
  msgpack::Bytes bytes = msgpack::Encode(document);
  if (msgpack::Encode(msgpack::Decode(bytes)) != bytes) std::abort();
  As<shared::User::UserMpo>(document);
  As<shared::User::LoginBonusMpo>(document);
  As<shared::General::GeneralMpo>(document);
  As<shared::Present::PresentsMpo>(document);
  As<shared::Purchase::ProductsMpo>(document);
  As<shared::Takeover::TakeoverMpo>(document);
  As<shared::Data::SaveDataMpo>(document);
  As<Trevik::Ad::Mpo::AdInfoesMpo>(document);
  As<Trevik::Purchase::Mpo::ProductInfoesMpo>(document);
  return 0;
}
