// The player's state, the one place every screen reads and changes it: one property per value, each
// kept in the preference store under a fixed key and flushed at once, plus what lives in memory (the
// running unlimited-life countdown and the two post lists). Set up at its first use; from then on a
// save loop writes the countdown back every ten seconds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/goods/item.h"
#include "data/master/mst_records.h"
#include "data/shared/save_data_mpo.h"
#include "data/user/post_data.h"
#include "data/user/utc_time.h"

// One notice step of a post: its post (none for an id that no master row has), its number 1..4 and
// when it falls due.
struct PostNotice {
  const MstPost* post = nullptr;
  int step = 0;
  UtcTime due;
};

class UserData {
 public:
  UserData() = delete;

  static constexpr int LifeMax = 5;
  static constexpr int LifeRecoveryTime = 1800;  // seconds for one life to come back
  static constexpr int DailyFreeCoinCount = 2;
  static constexpr int SaveSpanSeconds = 10;

  static constexpr std::string_view TakeoverIdKey = "ynR3UBdpaISg5dZeoX7weClWh4yOIWTs";
  static constexpr std::string_view GenerateIdKey = "YcBNjKLhiJfuUdNarT6HVsLhPRlOpo64";
  static constexpr std::string_view PublicIdKey = "EeaCr4wYHBf71sjfWm6sVleAjZsaVmMU";
  static constexpr std::string_view LifeKey = "ujxiHVt7RyzyRSIdquMEIAStLDPBL0j1";
  static constexpr std::string_view LifeDateTimeKey = "1gA6nnBKIgnCkOcdQLlnykp8MxJPefpY";
  static constexpr std::string_view UnlimitedLifeTimeLeftKey = "arReNJ14LZTY0kuHh13trU84kGP0UC0e";
  static constexpr std::string_view UnlimitedLifeDateTimeKey = "wdRYabR7Pp5i0gtd586vBcXnFdwmP2rN";
  static constexpr std::string_view CoinKey = "WUNTS3JDY1M0hHNVQpm3aPNjKaMg1yoi";
  static constexpr std::string_view DepositKey = "vQVbEY9jCud87Ig7lr2fg57LJNoNCmcl";
  static constexpr std::string_view FreeCoinCountKey = "jbtAk4iF4rKXodRH1dwj4lvyFZcpz0xu";
  static constexpr std::string_view TotalLoginKey = "XFONEWOJzrSyT5uK2zIu29iFOW4nTW7N";
  static constexpr std::string_view PuzzleProgressKey = "HOAS1NMfQ2LPPuawnxR15XQTWNhgjQGA";
  static constexpr std::string_view StoryProgressKey = "sStHYIXLSTLWMlw6m4S0wyiqi4XLl9hj";
  static constexpr std::string_view FollowerCountKey = "HWWMIjL8S9wpIwHuNoUfKyvEDJBYk2gm";
  static constexpr std::string_view LikeCountKey = "55wmPcYY6O5zDavNPGoHAYAyEHZ99PBu";
  static constexpr std::string_view BombKey = "i47D6L0yV9EOPRW8aSMWK8TL9vSm34Ve";
  static constexpr std::string_view ShuffleKey = "Fk5EHWOf703LM41s9XUDlKHeCVVnU3R0";
  static constexpr std::string_view ReleaseBarrierKey = "x9aZaprnrXQ2dKh0w85S4Ve4ePk2YGIe";
  static constexpr std::string_view BreakBlockKey = "ANUpQmC8ASzJLmVCgEyBbEaYMAIGmDzl";
  static constexpr std::string_view PostSaveDataKey = "Jwvam8g5po4POMGBUuZuGxyUNF5Tt7eI";
  static constexpr std::string_view PastPostSaveDataKey = "WGclvaWT6uX8DW4jweWo4NU3wDrSnEUc";
  static constexpr std::string_view LanguageKey = "rHloMzBCBIVtba8jhaIR94o9BwToB7Fs";
  static constexpr std::string_view CollectTreasureKey = "Lw0mROKrb3JWQvBPg975wdkOXWVdHcfM";
  static constexpr std::string_view TileDesignKey = "XhXXhKVII8yG7JH6JKPGpcY5cwZIrugn";
  static constexpr std::string_view NoticeKey = "Dg2KjFBXIbgoVrGMjEV9Y5D3ExAdCjtZ";
  static constexpr std::string_view TutorialCategoryKey = "AQTDgubc3wv3emHhlOMO3QRz2QIY82em";
  static constexpr std::string_view TutorialIdKey = "ZjFNwhybM7UScSnS2OvVej4NXPSuQSvq";
  static constexpr std::string_view LastStageIdKey = "BD4Q2JkTjKJbC9ZavcfBEEplJwuh1HFT";
  static constexpr std::string_view IsPurchasedKey = "vx3IQPSfErmDRKZUi38oZIPmdOPMzq6R";
  static constexpr std::string_view IsAppRatedKey = "UmF1d0Bb2UEvN7IXLZkVsW9CMNupc6PK";
  static constexpr std::string_view AppRateShowedStageIdKey = "Rq8TmW2cXo5LbN7vKd3YhG9sZp4JfA6e";
  static constexpr std::string_view DailyResetDayKey = "Hn4QzT8wKp2VxL6cRb9YmD3sFj7GaE5u";

  // Stored values. Every setter stores and flushes before it returns.
  static std::string TakeoverId();
  static void SetTakeoverId(std::string_view value);
  static std::string GenerateId();
  static void SetGenerateId(std::string_view value);
  static std::string PublicId();
  static void SetPublicId(std::string_view value);
  // Lives as of the last change; GetLife() settles the recovery since then.
  static int Life();
  static void SetLife(int value);
  // The recovery base time of lives; without a stored one, the time of its first read in this run.
  static UtcTime LifeDateTime();
  static void SetLifeDateTime(UtcTime value);
  // The stored unlimited-life seconds, as of the last save. Setting it also sets the countdown.
  static double UnlimitedLifeTimeLeft();
  static void SetUnlimitedLifeTimeLeft(double value);
  // When the stored seconds were last brought up to date; now when none is stored.
  static UtcTime UnlimitedLifeDateTime();
  static void SetUnlimitedLifeDateTime(UtcTime value);
  static int Coin();
  static void SetCoin(int value);
  static int Deposit();
  static void SetDeposit(int value);
  static int FreeCoinCount();
  static void SetFreeCoinCount(int value);
  static int TotalLogin();
  static void SetTotalLogin(int value);
  static int PuzzleProgress();
  static void SetPuzzleProgress(int value);
  static int StoryProgress();
  static void SetStoryProgress(int value);
  static int FollowerCount();
  static void SetFollowerCount(int value);
  static int LikeCount();
  static void SetLikeCount(int value);
  static int Bomb();
  static void SetBomb(int value);
  static int Shuffle();
  static void SetShuffle(int value);
  static int ReleaseBarrier();
  static void SetReleaseBarrier(int value);
  static int BreakBlock();
  static void SetBreakBlock(int value);
  static std::string PostSaveData();
  static void SetPostSaveData(std::string_view value);
  static std::string PastPostSaveData();
  static void SetPastPostSaveData(std::string_view value);
  // A Language value. The first read stores the device's: Japanese on a Japanese device, else English.
  static int Language();
  static void SetLanguage(int value);
  static int CollectTreasure();
  static void SetCollectTreasure(int value);
  static int TileDesign();
  static void SetTileDesign(int value);
  static bool Notice();
  static void SetNotice(bool value);
  static int TutorialCategory();
  static void SetTutorialCategory(int value);
  static int TutorialId();
  static void SetTutorialId(int value);
  static int LastStageId();
  static void SetLastStageId(int value);
  static bool IsPurchased();
  static void SetIsPurchased(bool value);
  static bool IsAppRated();
  static void SetIsAppRated(bool value);
  static int AppRateShowedStageId();
  static void SetAppRateShowedStageId(int value);

  // The stage that the play button starts: the one after the progress, at most the last stage.
  static int NextPuzzleStage();

  // The frame loop's tick: the countdown falls by the frame time, below zero too.
  static void Update(double deltaTime);
  // Calls routineAction (when given) every spanSecond seconds of frame time, for the rest of the run.
  static void Routine(std::function<void()> routineAction, int spanSecond);
  // Writes the countdown and the time of writing.
  static void Save();
  // The day's counts come back (FreeCoinCount = DailyFreeCoinCount), once a calendar day: a second
  // call on the day of the last one changes nothing. The login bonus calls it while today's bonus is
  // due, which may be on every arrival at Home until the player takes it.
  static void DailyReset();
  // The local date (yyyymmdd) of the last DailyReset that reset; 0 before the first.
  static int DailyResetDay();
  // The day's reset was this device's account's: an account loaded with its own save has not had
  // its day here yet, so its next DailyReset resets.
  static void ForgetDailyReset();

  // Lives: one comes back every LifeRecoveryTime seconds up to LifeMax; grants may pass it.
  static int GetLife();
  // Negative values take lives. Unless isExceedLimit, a count of LifeMax or less stops at LifeMax.
  static void AddLife(int value, bool isExceedLimit);
  // Seconds until the next life, 1..LifeRecoveryTime after GetLife().
  static int GetLifeRecoveryTime();
  static void SetMaxLife();
  static bool IsUnlimitedLife();
  static int GetUnlimitedLifeTime();
  // Starts or extends the unlimited-life period and fills lives up to LifeMax.
  static void AddUnlimitedLifeTime(int second);

  // Goods grants: each stored at once, and a list as one commit. An unknown category changes nothing.
  static void AddItem(ItemCategory category, int volume);
  static void AddItem(const Item& item);
  static void AddItem(const std::vector<Item>& items);
  // Held: the coin balance, GetLife(), or an item's count; 0 for the other categories.
  static int GetItemNum(ItemCategory category);

  // The photo posts and their notice steps.
  static void CreatePost(const MstPost& mstPost);
  // Due steps that have not been shown yet.
  static int GetUnconfimedNoticeCount();
  // Steps still to come, earliest first.
  static std::vector<PostNotice> GetPushNoticePostInfo();
  // Due steps not yet shown, latest first; marks them shown and moves finished posts to the past.
  static std::vector<PostNotice> GetUnconfirmedPost();
  // Moves the posts to the past list and banks the followers and likes of their last step.
  static void RemovePostData(const std::vector<int>& ids);
  // (followers, likes) that the due steps of every post have brought.
  static std::pair<int, int> GetProgressPostValue();
  static std::pair<int, int> GetPostValue(const std::vector<PostData>& postDatas, UtcTime now);
  // The current post with that id, else the past one; valid until the post lists change.
  static const PostData* GetPostData(int id);
  // The cached lists; null until first needed.
  static const std::vector<PostData>* PostDatas();
  static const std::vector<PostData>* PastPostDatas();

  // The save-data text of the state now.
  static std::string GetSaveData();
  // Overwrites the stored values with a record, in one commit; no record changes nothing.
  static void SetSaveData(const std::optional<Orbelle::Api::ServerShared::Data::SaveDataMpo>& mpo);

 private:
  static void Initialize();
  static std::vector<PostData>& CurrentPosts();
  static std::vector<PostData>& PastPosts();
  static void StorePosts();
};
