/*
 * Keeps the advertising table and draws networks from it by their shares. The constructor takes
 * the stored table or else stores the defaults; LoadAd then sends the stored version to the server
 * and adopts a reply only when it is newer. Table and version live under two preference keys,
 * which LoadAd writes and Cache deletes within one scope. The table is stored as text that
 * CacheText produces and ParseCacheText reads back.
 */
#include "ads/ad_manager.h"

#include <stdexcept>

#include "engine/core/int_text.h"
#include "engine/core/random.h"
#include "platform/device.h"
#include "platform/preference_store.h"

namespace Trevik::Ad {
namespace {

constexpr float kFullShare = 100.0f;
constexpr int kNoAd = -1;

// A float in [0, 1] with both ends drawn, as the table's draw wants.
float ClosedUnit() {
  // The shift leaves 24 bits, so the largest value equals kSteps and gives exactly 1, and 0 gives
  // 0. A float holds every integer of that size without rounding.
  constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;
  return static_cast<float>(engine::random::Bits() >> 40) / static_cast<float>(kSteps);
}

// Splits at the commas, so "12,0,255" gives three bytes; the last piece is the one with no comma
// after it. One bad piece throws and rejects the whole text, which Cache answers by deleting what
// is stored.
std::vector<std::uint8_t> ParseCacheText(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(AdManager::CacheSplitKey, start);
    std::string_view piece =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::optional<std::uint8_t> value = engine::ParseInt<std::uint8_t>(piece);
    if (!value)
      throw std::runtime_error("The stored ad table holds a piece that is no byte: \"" + std::string(piece) +
                               "\"");
    bytes.push_back(*value);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return bytes;
}

}  // namespace

AdManager::AdManager(std::string url, std::vector<Mpo::AdInfoMpo> defaultAdInfoes, std::string_view cacheKey)
    : adController_(std::move(url)) {
  // Both keys are set or neither is; without them nothing is read or written and DataVer stays 0.
  if (!cacheKey.empty()) {
    cacheKey_ = std::string(kCacheKeyPrefix) + std::string(cacheKey);
    dataVerKey_ = std::string(kDataVerKeyPrefix) + std::string(cacheKey);
  }
  if (auto stored = Cache()) {
    adInfoMpoes_ = std::move(*stored);
    return;
  }
  adInfoMpoes_.AdInfoes.emplace();
  for (auto& info : defaultAdInfoes) adInfoMpoes_.AdInfoes->push_back(std::move(info));
  // DataVer also gives 0 when no version is stored, so any server table with a version above 0
  // then replaces the defaults.
  adInfoMpoes_.ver = 0;
  SetCache(adInfoMpoes_);
}

engine::Task<> AdManager::LoadAd() {
  Mpo::AdInfoesMpo previous = adInfoMpoes_;
  std::optional<Mpo::AdInfoesMpo> reply;
  std::exception_ptr failure;
  try {
    reply = co_await adController_.GetAdList(DataVer(), platform::device::AppVersion(),
                                             platform::device::LanguageName());
    if (!reply) throw std::runtime_error("AdController.GetAdList answered nil");
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    if (auto stored = Cache()) adInfoMpoes_ = std::move(*stored);
    std::rethrow_exception(failure);
  }
  if (!reply) co_return;  // a nil answer has thrown above; this keeps the reading local
  // The comparison is strict and uses the stored version: with 5 stored, a reply of 5 is dropped
  // and 6 is adopted.
  if (reply->ver > DataVer()) {
    adInfoMpoes_ = std::move(*reply);
    // The version and its table go into one commit, so a run that stops between the two can't keep
    // a version whose table was never stored, which would turn every later table away.
    platform::PreferenceStore::Scope together;
    SetDataVer(adInfoMpoes_.ver);
    SetCache(adInfoMpoes_);
    co_return;
  }
  // A reply that is not newer leads back to the stored table or, without one, to the table held
  // when the call began.
  auto stored = Cache();
  adInfoMpoes_ = stored ? std::move(*stored) : std::move(previous);
}

// Each entry of the spot gets a fresh draw over the share still left, which makes its overall
// chance equal to its percent. With max 100 and entries of 30 and 50, the first wins 30% of the
// time; otherwise max drops to 70 and the second wins 50/70 of the remaining 70%, which is 50%.
// The last 20% falls through to no ad.
int AdManager::Draw(int spot, float max) const {
  if (!adInfoMpoes_.AdInfoes) return kNoAd;
  for (const auto& info : *adInfoMpoes_.AdInfoes) {
    if (!info || info->spot != spot) continue;
    float r = ClosedUnit() * max;
    // The draw can equal max, so equality has to count as a hit; otherwise a forced draw could end
    // without a network.
    if (r <= static_cast<float>(info->percent)) return info->type;
    max -= static_cast<float>(info->percent);
  }
  return kNoAd;
}

int AdManager::GetAdType(int spot) const { return Draw(spot, kFullShare); }

int AdManager::ForceGetAdType(int spot) const {
  if (!adInfoMpoes_.AdInfoes) return kNoAd;
  float sum = 0;
  for (const auto& info : *adInfoMpoes_.AdInfoes)
    if (info && info->spot == spot) sum += static_cast<float>(info->percent);
  // With the sum as max, only the last entry's own share is left when its turn comes, so it can't
  // miss: 30 and 50 start at 80, then leave 50.
  return Draw(spot, sum);
}

std::vector<Mpo::AdInfoMpo> AdManager::GetAdInfoes(int spot) const {
  std::vector<Mpo::AdInfoMpo> list;
  if (!adInfoMpoes_.AdInfoes) return list;
  for (const auto& info : *adInfoMpoes_.AdInfoes)
    if (info && info->spot == spot) list.push_back(*info);
  return list;
}

std::optional<Mpo::AdInfoesMpo> AdManager::Cache() const {
  if (!cacheKey_) return std::nullopt;
  auto& prefs = platform::Prefs();
  std::string text = prefs.GetString(*cacheKey_);
  if (text.empty()) return std::nullopt;
  try {
    auto bytes = ParseCacheText(text);
    return platform::msgpack::Read<std::optional<Mpo::AdInfoesMpo>>(platform::msgpack::Decode(bytes));
  } catch (...) {
    // The table goes with its version: a version kept without its table would turn away every server
    // table that is not newer, and the defaults would stay for good.
    platform::PreferenceStore::Scope together;
    prefs.DeleteKey(*cacheKey_);
    if (dataVerKey_) prefs.DeleteKey(*dataVerKey_);
    prefs.Save();
    throw;
  }
}

void AdManager::SetCache(const std::optional<Mpo::AdInfoesMpo>& table) const {
  if (!cacheKey_) return;
  auto& prefs = platform::Prefs();
  if (!table) {
    prefs.DeleteKey(*cacheKey_);
    return;
  }
  std::string text = CacheText(*table);
  // Cache takes an empty text for no stored table, so none is written.
  if (text.empty()) return;
  prefs.SetString(*cacheKey_, text);
  prefs.Save();
}

int AdManager::DataVer() const {
  if (!dataVerKey_) return 0;
  return platform::Prefs().GetInt(*dataVerKey_, 0);
}

void AdManager::SetDataVer(int ver) const {
  if (!dataVerKey_) return;
  auto& prefs = platform::Prefs();
  prefs.SetInt(*dataVerKey_, ver);
  prefs.Save();
}

std::string AdManager::CacheText(const Mpo::AdInfoesMpo& table) {
  auto bytes = platform::msgpack::EncodeAs(table);
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Commas go only between bytes; after a trailing one ParseCacheText would still read another,
    // empty piece.
    if (i > 0) text += CacheSplitKey;
    text += std::to_string(bytes[i]);
  }
  return text;
}

}  // namespace Trevik::Ad
