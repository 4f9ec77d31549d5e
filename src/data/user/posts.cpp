// The photo posts' notice schedule: each post brings likes and followers in four steps over a day.
#include <algorithm>
#include <numeric>

#include "data/master/mst_data.h"
#include "data/user/counts.h"
#include "data/user/user_data.h"
#include "data/user/user_store.h"
#include "platform/preference_store.h"

namespace {

// step counts from 0 and must stay below PostData::kSteps, since it indexes NoticeTimes directly;
// notices carry it as step + 1.
UtcTime DueTime(const PostData& post, int step) {
  return post.DateTime.AddMinutes(MstPost::NoticeTimes[static_cast<std::size_t>(step)]);
}

// A stable sort by due time; equal times keep the order in which the steps were listed.
void SortByDue(std::vector<PostNotice>& notices, bool latestFirst) {
  // The sort runs over indexes instead of notices: between equal due times the lower index wins,
  // which makes std::sort, not stable by itself, keep the listed order.
  std::vector<std::size_t> order(notices.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (notices[a].due != notices[b].due) return latestFirst == (notices[a].due > notices[b].due);
    return a < b;
  });
  std::vector<PostNotice> sorted;
  sorted.reserve(notices.size());
  for (std::size_t i : order) sorted.push_back(notices[i]);
  notices = std::move(sorted);
}

}  // namespace

// The stored text is parsed when no list is cached; later calls hand out the same list. Changes
// made through the reference reach the store only when the list is written back as text.
std::vector<PostData>& UserData::CurrentPosts() {
  user_store::EnsureSetUp();
  auto& cache = user_store::State().postDatas;
  if (!cache) cache = PostData::ConvertToPostData(PostSaveData());
  return *cache;
}

std::vector<PostData>& UserData::PastPosts() {
  user_store::EnsureSetUp();
  auto& cache = user_store::State().pastPostDatas;
  if (!cache) cache = PostData::ConvertToPostData(PastPostSaveData());
  return *cache;
}

// Null means that the list has not been parsed since the start or the last SetSaveData, not that
// there are no posts; this call never parses it.
const std::vector<PostData>* UserData::PostDatas() {
  user_store::EnsureSetUp();
  auto& cache = user_store::State().postDatas;
  return cache ? &*cache : nullptr;
}

const std::vector<PostData>* UserData::PastPostDatas() {
  user_store::EnsureSetUp();
  auto& cache = user_store::State().pastPostDatas;
  return cache ? &*cache : nullptr;
}

void UserData::CreatePost(const MstPost& mstPost) {
  CurrentPosts().push_back({mstPost.Id, UtcTime::Now(), 0});
  SetPostSaveData(PostData::ConvertToSaveData(CurrentPosts()));
}

// Marks nothing as shown: with Confirm 1 and the first three steps due, steps 1 and 2 count,
// giving 2.
int UserData::GetUnconfimedNoticeCount() {
  UtcTime now = UtcTime::Now();
  int count = 0;
  for (const PostData& post : CurrentPosts())
    for (int step = post.Confirm; step < PostData::kSteps; ++step)
      if (DueTime(post, step) <= now) ++count;
  return count;
}

// A step due exactly now is left out here and belongs to GetUnconfirmedPost, so for one and the
// same time no step is in both lists.
std::vector<PostNotice> UserData::GetPushNoticePostInfo() {
  UtcTime now = UtcTime::Now();
  std::vector<PostNotice> notices;
  for (const PostData& post : CurrentPosts()) {
    const MstPost* mst = MstData::GetPost(post.Id);
    for (int step = post.Confirm; step < PostData::kSteps; ++step)
      if (UtcTime due = DueTime(post, step); due > now) notices.push_back({mst, step + 1, due});
  }
  SortByDue(notices, false);
  return notices;
}

std::vector<PostNotice> UserData::GetUnconfirmedPost() {
  UtcTime now = UtcTime::Now();
  std::vector<PostNotice> notices;
  std::vector<int> finished;
  for (PostData& post : CurrentPosts()) {
    const MstPost* mst = MstData::GetPost(post.Id);
    // Copied because post.Confirm rises inside the loop: with Confirm 1 and three steps due, step
    // 2 lifts it to 3, and a loop bounded by the live value would stop before listing step 1.
    int confirmed = post.Confirm;
    for (int step = PostData::kSteps - 1; step >= confirmed; --step) {
      UtcTime due = DueTime(post, step);
      if (due > now) continue;
      notices.push_back({mst, step + 1, due});
      post.Confirm = std::max(post.Confirm, step + 1);
      // Only noted here, because RemovePostData erases from the list that this loop is walking.
      if (step + 1 == PostData::kSteps) finished.push_back(post.Id);
    }
  }
  // Without a notice no Confirm was raised, so there is nothing to store.
  if (notices.empty()) return notices;
  SortByDue(notices, true);
  // The shown steps, the moved posts and the banked counts are stored together.
  platform::PreferenceStore::Scope together;
  // The moves come first so that StorePosts writes both lists in their final shape.
  RemovePostData(finished);
  StorePosts();
  return notices;
}

void UserData::StorePosts() {
  user_store::Memory& memory = user_store::State();
  SetPostSaveData(PostData::ConvertToSaveData(CurrentPosts()));
  // A past list that was never loaded can't have changed, so its stored text is left alone.
  if (memory.pastPostDatas) SetPastPostSaveData(PostData::ConvertToSaveData(*memory.pastPostDatas));
}

// The counts are stored at once, but the lists change in memory only; GetUnconfirmedPost follows
// up with StorePosts. An id without a master row is passed over, and its post stays in the current
// list.
void UserData::RemovePostData(const std::vector<int>& ids) {
  if (ids.empty()) return;
  std::vector<PostData>& current = CurrentPosts();
  std::vector<PostData>& past = PastPosts();
  for (int id : ids) {
    const MstPost* mst = MstData::GetPost(id);
    if (!mst) continue;
    auto first = std::find_if(current.begin(), current.end(), [id](const PostData& p) { return p.Id == id; });
    if (first != current.end()) past.push_back(*first);
    std::erase_if(current, [id](const PostData& p) { return p.Id == id; });
    SetFollowerCount(counts::Add(FollowerCount(), mst->Follower_4));
    SetLikeCount(counts::Add(LikeCount(), mst->Like_4));
  }
}

// Confirm plays no part: a step counts as soon as it is due, shown or not. A post without a master
// row adds nothing.
std::pair<int, int> UserData::GetPostValue(const std::vector<PostData>& postDatas, UtcTime now) {
  int followers = 0;
  int likes = 0;
  for (const PostData& post : postDatas) {
    const MstPost* mst = MstData::GetPost(post.Id);
    if (!mst) continue;
    for (int step = 0; step < PostData::kSteps; ++step) {
      if (DueTime(post, step) > now) continue;
      followers = counts::Add(followers, mst->Followers()[static_cast<std::size_t>(step)]);
      likes = counts::Add(likes, mst->Likes()[static_cast<std::size_t>(step)]);
    }
  }
  return {followers, likes};
}

std::pair<int, int> UserData::GetProgressPostValue() {
  UtcTime now = UtcTime::Now();
  auto [followers, likes] = GetPostValue(CurrentPosts(), now);
  auto [pastFollowers, pastLikes] = GetPostValue(PastPosts(), now);
  return {counts::Add(followers, pastFollowers), counts::Add(likes, pastLikes)};
}

const PostData* UserData::GetPostData(int id) {
  for (const std::vector<PostData>* list : {&CurrentPosts(), &PastPosts()})
    for (const PostData& post : *list)
      if (post.Id == id) return &post;
  return nullptr;
}
