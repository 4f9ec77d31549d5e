/*
 * Keeps the sprites and post id of one grid cell, and on a tap copies them into the enlarged view
 * before opening it.
 */
#include "home/social/photo_button.h"

#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "platform/local_time.h"

void PhotoButton::Initialize(const engine::Sprite* sprite, const engine::Sprite* bgSprite, int id) {
  if (photoImage) photoImage->SetSprite(sprite);
  if (photoBG) photoBG->SetSprite(bgSprite);
  photoId = id;
}

void PhotoButton::TapPhotoButton() {
  // The tutorial turns a photo off while it shows it.
  if (!Enabled()) return;
  if (photoBigImage && photoImage) photoBigImage->SetSprite(photoImage->GetSprite());
  if (photoBigBG && photoBG) photoBigBG->SetSprite(photoBG->GetSprite());
  // Without a record of the post the time text keeps what it last showed, and the dialog still
  // opens.
  if (const PostData* post = UserData::GetPostData(photoId); post && postTimeText) {
    // The post's time is stored in ticks and shown in the device's local time, padded with zeros
    // as in "2024/03/05 09:07".
    platform::LocalDateTime local = platform::LocalTime(engine::clock::FromTicks(post->DateTime.ticks));
    postTimeText->SetText(
        engine::Format("{0:04d}/{1:02d}/{2:02d} {3:02d}:{4:02d}",
                       {std::int64_t{local.year}, std::int64_t{local.month}, std::int64_t{local.day},
                        std::int64_t{local.hour}, std::int64_t{local.minute}}));
  }
  if (photoBigDialog) photoBigDialog->Open();
}
