// One row of the presents box: when it came, what it says, its good, and the button to receive it.
#pragma once

#include "data/goods/item.h"
#include "engine/controls/button.h"
#include "engine/core/component.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "server/records/present_mpo.h"

class PresentManager;

class PresentBase : public engine::Component {
 public:
  // Set by scene data; the template's manager is every copy's.
  engine::Text* dateText = nullptr;
  engine::Text* descriptionText = nullptr;
  engine::Text* volumeText = nullptr;
  engine::Image* icon = nullptr;
  engine::Button* getButton = nullptr;
  PresentManager* manager = nullptr;

  // The present shown, and its good.
  int id = 0;
  Item item{ItemCategory::Coin, 0};

  void SetPresent(const Orbelle::Api::ServerShared::Present::PresentMpo& data, const Item& good,
                  const engine::Sprite* sprite);
  // The receive button.
  void TapGetPresent();
  // The present has been handed over: its good is the player's, and its claim is closed with it.
  void ReflectItem();
  // The button takes taps while no request for this present is out.
  void SetWaiting(bool waiting);

  // "yyy/MM/dd" of a time as the server sent it.
  static std::string DateText(platform::msgpack::Time time);
  // The good's name and amount: "×1" for unlimited lives, whose amount is a time.
  static std::string VolumeText(const Item& good);
};
