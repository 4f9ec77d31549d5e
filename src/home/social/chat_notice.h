// The notices of the social network: the likes and followers that the player's photos have brought
// since the notices were last looked at, newest first, and those that come due while they are shown.
#pragma once

#include <vector>

#include "data/user/user_data.h"
#include "engine/core/component.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"

class ChatNoticeNode : public engine::Component {
 public:
  // Set by scene data.
  engine::Image* icon = nullptr;
  engine::Image* flowerIconBg = nullptr;  // hidden in the template
  engine::Text* text = nullptr;
  const engine::SpriteAtlas* storyAtlas = nullptr;
  const engine::Sprite* heroineSprite = nullptr;  // for new followers

  // Fills the row for notice step progress (1..4) of the post id.
  void Initialize(int id, int progress);
};

class ChatNotice : public engine::Component {
 public:
  // Set by scene data.
  engine::Node* noticeObje = nullptr;
  ChatNoticeNode* node = nullptr;  // the row template, hidden
  // The popup that holds the view: steps that come due while it is closed wait for the next look.
  DialogBase* screen = nullptr;
  // Shown while no notice is listed; may be absent.
  engine::Node* nothingObj = nullptr;

  // The rows made since the view opened.
  std::vector<ChatNoticeNode*> nodeList;
  // The steps still to come, earliest first.
  std::vector<PostNotice> noticeList;

  void Open();
  void Close();
  bool isActive() const;

  void CreateNotice();
  void DeleteNotice();

  // While the view is shown: the first step of noticeList that has come due lists every step due
  // by now and takes the steps still to come; the screen's manager asks once a frame.
  void CheckDue();
};
