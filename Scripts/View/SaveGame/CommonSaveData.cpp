/*
 * Changes the player's profile fields and tells listeners about it. A setter that raises an event
 * writes the field first, so a handler that reads the getter sees the new value. Settings raise
 * their event on every set, the ads and premium flags only on a change, and the counters go
 * through ChangeGuarded, which also weighs the stored value. Coins, level and the float times have
 * a refusal check that logs a warning.
 */
#include "Scripts/View/SaveGame/CommonSaveData.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <utility>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"

namespace {

// The guarded counters' rule: no change once the stored value is below the floor.
bool ChangeGuarded(int& field, int value, int floor) {
  // The floor is tested against the stored value, not the new one: hearts at 3 accept -1, and from
  // then on every SetHeart returns here.
  if (field < floor || value == field) return false;
  field = value;
  return true;
}

// Coins and level refuse a value that would lock them.
bool Refused(std::string_view name, int value, int floor) {
  if (value >= floor) return false;
  Engine::Log::Warning("CommonSaveData: refused " + std::string(name) + " = " + std::to_string(value) + " (below " +
                       std::to_string(floor) + ")");
  return true;
}

// A float the profile cannot store: it would be written as null.
bool RefusedFloat(std::string_view name, float value) {
  if (std::isfinite(value)) return false;
  Engine::Log::Warning("CommonSaveData: refused " + std::string(name) + " = " + std::to_string(value) +
                       " (not finite)");
  return true;
}

// Day of the year from 1 to 366: 1 January is 0 days from itself and gives 1, 1 February gives 32.
// The -1 of a new profile can never match.
int LocalDayOfYear() {
  using namespace std::chrono;
  const sys_days today = floor<days>(Engine::Clock::LocalNow());
  const year_month_day date{today};
  return static_cast<int>((today - sys_days{date.year() / January / 1}).count()) + 1;
}

}  // namespace

// Each event is a function-local static, built on the first call and shared by the whole program,
// so its handlers are not tied to one profile object. With no type after the name the macro yields
// Event<>.
#define COMMON_SAVE_DATA_EVENT(Name, ...)              \
  Engine::Event<__VA_ARGS__>& CommonSaveData::Name() { \
    static Engine::Event<__VA_ARGS__> event;           \
    return event;                                      \
  }
COMMON_SAVE_DATA_EVENT(OnUsernameChanged)
COMMON_SAVE_DATA_EVENT(OnDayPlayedChanged)
COMMON_SAVE_DATA_EVENT(OnLanguageChanged)
COMMON_SAVE_DATA_EVENT(OnBgmChanged, bool)
COMMON_SAVE_DATA_EVENT(OnSfxChanged, bool)
COMMON_SAVE_DATA_EVENT(OnVibrateChanged, bool)
COMMON_SAVE_DATA_EVENT(OnNotifyChanged, bool)
COMMON_SAVE_DATA_EVENT(OnAdsRemoved, bool)
COMMON_SAVE_DATA_EVENT(OnPremiumChanged, bool)
COMMON_SAVE_DATA_EVENT(OnDoNotSellPersonalInfoChanged, bool)
COMMON_SAVE_DATA_EVENT(OnTutorialChanged, bool)
COMMON_SAVE_DATA_EVENT(OnCoinChanged)
COMMON_SAVE_DATA_EVENT(OnHeartChanged)
COMMON_SAVE_DATA_EVENT(OnStarChanged)
COMMON_SAVE_DATA_EVENT(OnGemChanged)
COMMON_SAVE_DATA_EVENT(OnScoreChanged)
COMMON_SAVE_DATA_EVENT(OnBestScoreChanged)
COMMON_SAVE_DATA_EVENT(OnLevelChanged)
COMMON_SAVE_DATA_EVENT(OnStageChanged)
#undef COMMON_SAVE_DATA_EVENT

void CommonSaveData::SetDayPlayed(int value) {
  _dayPlayed = value;
  OnDayPlayedChanged().Invoke();
}
void CommonSaveData::SetUsername(std::string value) {
  _username = std::move(value);
  OnUsernameChanged().Invoke();
}
void CommonSaveData::SetLanguage(std::string value) {
  _language = std::move(value);
  OnLanguageChanged().Invoke();
}
void CommonSaveData::SetSoundBgm(bool value) {
  _soundBgm = value;
  OnBgmChanged().Invoke(value);
}
void CommonSaveData::SetSoundSfx(bool value) {
  _soundSfx = value;
  OnSfxChanged().Invoke(value);
}
void CommonSaveData::SetVibrate(bool value) {
  _vibrate = value;
  OnVibrateChanged().Invoke(value);
}
void CommonSaveData::SetNotify(bool value) {
  _notify = value;
  OnNotifyChanged().Invoke(value);
}
void CommonSaveData::SetDoNotSellPersonalInfo(bool value) {
  _doNotSellPersonalInfo = value;
  OnDoNotSellPersonalInfoChanged().Invoke(value);
}
void CommonSaveData::SetTutorialDone(bool value) {
  _tutorialDone = value;
  OnTutorialChanged().Invoke(value);
}

void CommonSaveData::SetAdsRemoved(bool value) {
  if (value == _adsRemoved) return;
  _adsRemoved = value;
  OnAdsRemoved().Invoke(value);
}
void CommonSaveData::SetIsPremium(bool value) {
  if (value == _isPremium) return;
  _isPremium = value;
  OnPremiumChanged().Invoke(value);
}

// With 5 coins stored, -1 is logged and changes nothing. A stored value already below 0 stays as
// it is, for ChangeGuarded then blocks valid amounts too.
void CommonSaveData::SetCoin(int value) {
  if (Refused("coin", value, 0)) return;
  if (ChangeGuarded(_coin, value, 0)) OnCoinChanged().Invoke();
}
void CommonSaveData::SetHeart(int value) {
  if (ChangeGuarded(_heart, value, 0)) OnHeartChanged().Invoke();
}
void CommonSaveData::SetStar(int value) {
  if (ChangeGuarded(_star, value, 0)) OnStarChanged().Invoke();
}
void CommonSaveData::SetGem(int value) {
  if (ChangeGuarded(_gem, value, 0)) OnGemChanged().Invoke();
}
void CommonSaveData::SetScore(int value) {
  if (ChangeGuarded(_score, value, 0)) OnScoreChanged().Invoke();
}
void CommonSaveData::SetBestScore(int value) {
  if (ChangeGuarded(_bestScore, value, 0)) OnBestScoreChanged().Invoke();
}
void CommonSaveData::SetLevel(int value) {
  if (Refused("level", value, 1)) return;
  if (ChangeGuarded(_level, value, 1)) OnLevelChanged().Invoke();
}
void CommonSaveData::SetStage(int value) {
  if (ChangeGuarded(_stage, value, 0)) OnStageChanged().Invoke();
}

void CommonSaveData::SetTotalPlayTime(float value) {
  if (!RefusedFloat("totalPlayTime", value)) _totalPlayTime = value;
}

// The stored value is tested first, so once it is negative a new value is dropped without a log
// line.
void CommonSaveData::SetTotalTimeGetHeart(float value) {
  if (_totalTimeGetHeart >= 0.0f && !RefusedFloat("totalTimeGetHeart", value)) _totalTimeGetHeart = value;
}

// A new profile holds -1 in both day fields, so its first call raises the count to 0 and the next
// new day makes it 1.
void CommonSaveData::ValidateDayPlayed() {
  const int today = LocalDayOfYear();
  if (today == _dayInYearPlayed) return;
  // Set before the event goes out, so a handler that calls this method again finds today's number
  // and stops.
  _dayInYearPlayed = today;
  // The count stays at INT_MAX, where adding 1 would overflow a signed int; the event is still
  // raised.
  SetDayPlayed(_dayPlayed < INT_MAX ? _dayPlayed + 1 : INT_MAX);
}
