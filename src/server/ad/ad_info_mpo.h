// The advertising table: for each ad spot, which network serves it in what share of the occasions,
// with the table's data version.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/msgpack_record.h"
#include "server/ad/ad_contracts.h"
#include "server/network/mpo_list.h"

namespace Trevik::Ad::Mpo {

struct AdInfoMpo : IAdInfo {
  AdInfoMpo() = default;
  AdInfoMpo(int spot, int type, int percent) : spot(spot), type(type), percent(percent) {}

  int ver = 0;            // not on the wire
  std::string app_ver{};  // not on the wire
  int spot = 0;
  int type = 0;            // the ad network
  int percent = 0;         // share of the spot's occasions, out of 100
  std::string language{};  // not on the wire

  int get_spot() const override { return spot; }
  void set_spot(int value) override { spot = value; }
  int get_type() const override { return type; }
  void set_type(int value) override { type = value; }
  int get_percent() const override { return percent; }
  void set_percent(int value) override { percent = value; }
  const std::string& get_language() const override { return language; }
  void set_language(std::string value) override { language = std::move(value); }
  int get_ver() const override { return ver; }
  void set_ver(int value) override { ver = value; }
  const std::string& get_app_ver() const override { return app_ver; }
  void set_app_ver(std::string value) override { app_ver = std::move(value); }

  static constexpr auto Fields() {
    return std::make_tuple(&AdInfoMpo::spot, &AdInfoMpo::type, &AdInfoMpo::percent);
  }
};

struct AdInfoesMpo : IAdInfoes<AdInfoMpo> {
  Network::MpoList<AdInfoMpo> AdInfoes{};
  int ver = 0;  // the table's data version

  int get_ver() const override { return ver; }
  void set_ver(int value) override { ver = value; }
  const Network::MpoList<AdInfoMpo>& get_AdInfoes() const override { return AdInfoes; }
  void set_AdInfoes(Network::MpoList<AdInfoMpo> value) override { AdInfoes = std::move(value); }

  static constexpr auto Fields() { return std::make_tuple(&AdInfoesMpo::AdInfoes, &AdInfoesMpo::ver); }
};

}  // namespace Trevik::Ad::Mpo
