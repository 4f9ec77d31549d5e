/*
 * Lists the notices of the player's posts as rows cloned from a template. Open rebuilds the list
 * from the unconfirmed notices, while CheckDue, called every frame by ChatManager, adds rows when
 * a pending one falls due in view. noticeList holds those still to come and is filled from outside
 * as well as here.
 */
#include "home/social/chat_notice.h"

#include "data/master/mst_data.h"
#include "engine/core/format.h"
#include "frame/localization.h"
#include "frame/sound_manager.h"
#include "home/story/story_sprites.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/ui_utility.h"

namespace {
constexpr int kLikes = 1;
constexpr int kFollowers = 2;
}  // namespace

// Steps count from 1 and the post's arrays from 0, so progress 2 reads entry 1. An unknown post, a
// step out of range or another kind of notice leaves the row as cloned, though it is still shown.
void ChatNoticeNode::Initialize(int id, int progress) {
  const MstPost* post = MstData::GetPost(id);
  if (post && progress >= 1 && progress <= PostData::kSteps) {
    auto step = static_cast<std::size_t>(progress - 1);
    int kind = post->Notices()[step];
    if (kind == kFollowers) {
      if (icon) icon->SetSprite(heroineSprite);
      if (text)
        text->SetText(engine::Format(Localization::GetText("115"), {std::int64_t{post->Followers()[step]}}));
    } else if (kind == kLikes) {
      if (icon) icon->SetSprite(storyAtlas ? storyAtlas->GetSprite(story_sprites::FlowerImage(id)) : nullptr);
      if (flowerIconBg) {
        const MstStory* photo = MstData::GetPostStory(id);
        flowerIconBg->SetSprite(
            storyAtlas && photo ? storyAtlas->GetSprite(story_sprites::FlowerBg(photo->FlowerBG)) : nullptr);
        flowerIconBg->node().SetActive(true);
      }
      if (text)
        text->SetText(engine::Format(Localization::GetText("114"), {std::int64_t{post->Likes()[step]}}));
    }
  }
  node().SetActive(true);
}

void ChatNotice::Open() {
  // CreateNotice only appends, so the old rows have to go first.
  DeleteNotice();
  CreateNotice();
  if (noticeObje) noticeObje->SetActive(true);
}

void ChatNotice::Close() {
  if (noticeObje) noticeObje->SetActive(false);
}

bool ChatNotice::isActive() const { return noticeObje && noticeObje->ActiveSelf(); }

void ChatNotice::DeleteNotice() {
  for (ChatNoticeNode* row : nodeList) SceneObjectExtensions::Destroy(&row->node());
  nodeList.clear();
}

void ChatNotice::CreateNotice() {
  std::vector<PostNotice> due = UserData::GetUnconfirmedPost();
  for (const PostNotice& notice : due) {
    // A post that this version does not know has nothing to tell.
    if (!notice.post || !node) continue;
    ChatNoticeNode* row = UiUtility::Clone(node, 1).front();
    row->Initialize(notice.post->Id, notice.step);
    nodeList.push_back(row);
  }
  // Judged by all the rows listed, not just those added by this call.
  if (nothingObj) nothingObj->SetActive(nodeList.empty());
}

void ChatNotice::CheckDue() {
  if (!isActive() || (screen && !screen->IsOpened())) return;
  UtcTime now = UtcTime::Now();
  for (const PostNotice& notice : noticeList) {
    // A notice due exactly now counts as due.
    if (notice.due > now) continue;
    SoundManager::PlaySe("notification");
    CreateNotice();
    noticeList = UserData::GetPushNoticePostInfo();
    // The list being looped over has just been replaced, so the loop must not go on. One pass is
    // enough, as CreateNotice lists every unconfirmed notice of a known post at once.
    return;
  }
}
