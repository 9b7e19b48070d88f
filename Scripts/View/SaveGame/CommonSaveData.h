// The player's general profile: settings, coins, level, play time and rating flags. Stored under
// "CommonSaveData"; the JSON keys are the field names below, in this order. Screens and the audio
// and haptics managers follow the static change events.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "UtilityFramework/SaveGame/SaveBaseSingleton.h"

class CommonSaveData : public SaveBaseSingleton<CommonSaveData> {
 public:
  static constexpr std::string_view kFullName = "CommonSaveData";

  static Engine::Event<>& OnUsernameChanged();
  static Engine::Event<>& OnDayPlayedChanged();
  static Engine::Event<>& OnLanguageChanged();
  // With the new value.
  static Engine::Event<bool>& OnBgmChanged();
  static Engine::Event<bool>& OnSfxChanged();
  static Engine::Event<bool>& OnVibrateChanged();
  static Engine::Event<bool>& OnNotifyChanged();
  static Engine::Event<bool>& OnAdsRemoved();
  static Engine::Event<bool>& OnPremiumChanged();
  static Engine::Event<bool>& OnDoNotSellPersonalInfoChanged();
  static Engine::Event<bool>& OnTutorialChanged();
  static Engine::Event<>& OnCoinChanged();
  static Engine::Event<>& OnHeartChanged();
  static Engine::Event<>& OnStarChanged();
  static Engine::Event<>& OnGemChanged();
  static Engine::Event<>& OnScoreChanged();
  static Engine::Event<>& OnBestScoreChanged();
  static Engine::Event<>& OnLevelChanged();
  static Engine::Event<>& OnStageChanged();

  // Plain fields.
  bool firstPlayed() const { return _firstPlayed; }
  void SetFirstPlayed(bool value) { _firstPlayed = value; }
  // Seconds of the current match. A value that is not finite is refused (logged): it would be
  // stored as null.
  float totalPlayTime() const { return _totalPlayTime; }
  void SetTotalPlayTime(float value);
  int dayInYearPlayed() const { return _dayInYearPlayed; }
  void SetDayInYearPlayed(int value) { _dayInYearPlayed = value; }
  bool rated() const { return _rated; }
  void SetRated(bool value) { _rated = value; }
  int rateAmount() const { return _rateAmount; }
  void SetRateAmount(int value) { _rateAmount = value; }
  bool predictForceClose() const { return _predictForceClose; }
  void SetPredictForceClose(bool value) { _predictForceClose = value; }
  const std::string& timeGetHeartDataString() const { return _timeGetHeartDataString; }
  void SetTimeGetHeartDataString(std::string value) { _timeGetHeartDataString = std::move(value); }
  // Ticks of 100 ns since 0001-01-01; 0 is the default date.
  std::int64_t dateTimeGetHeartCurrent() const { return _dateTimeGetHeartCurrent; }
  void SetDateTimeGetHeartCurrent(std::int64_t value) { _dateTimeGetHeartCurrent = value; }

  // Store and raise their event on every set.
  int dayPlayed() const { return _dayPlayed; }
  void SetDayPlayed(int value);
  const std::string& username() const { return _username; }
  void SetUsername(std::string value);
  const std::string& language() const { return _language; }
  void SetLanguage(std::string value);
  bool soundBgm() const { return _soundBgm; }
  void SetSoundBgm(bool value);
  bool soundSfx() const { return _soundSfx; }
  void SetSoundSfx(bool value);
  bool vibrate() const { return _vibrate; }
  void SetVibrate(bool value);
  bool notify() const { return _notify; }
  void SetNotify(bool value);
  bool doNotSellPersonalInfo() const { return _doNotSellPersonalInfo; }
  void SetDoNotSellPersonalInfo(bool value);
  bool tutorialDone() const { return _tutorialDone; }
  void SetTutorialDone(bool value);

  // Store and raise their event only when the value changes.
  bool adsRemoved() const { return _adsRemoved; }
  void SetAdsRemoved(bool value);
  bool isPremium() const { return _isPremium; }
  void SetIsPremium(bool value);

  // Guarded counters: a change is taken (and raised) only while the stored value is not negative
  // (level: at least 1). Coins below 0 and a level below 1 are refused as well, so that no set
  // can lock the field.
  int coin() const { return _coin; }
  void SetCoin(int value);
  int heart() const { return _heart; }
  void SetHeart(int value);
  int star() const { return _star; }
  void SetStar(int value);
  int gem() const { return _gem; }
  void SetGem(int value);
  int score() const { return _score; }
  void SetScore(int value);
  int bestScore() const { return _bestScore; }
  void SetBestScore(int value);
  int level() const { return _level; }
  void SetLevel(int value);
  int stage() const { return _stage; }
  void SetStage(int value);

  // Stored only while the current value is not negative; a value that is not finite is refused.
  float totalTimeGetHeart() const { return _totalTimeGetHeart; }
  void SetTotalTimeGetHeart(float value);

  // On a new local day of the year: remembers it and counts one more day played.
  void ValidateDayPlayed();

  static constexpr auto JsonFields() {
    using C = CommonSaveData;
    using Engine::Json;
    return std::tuple{Json::Field("_firstPlayed", &C::_firstPlayed),
                      Json::Field("_totalPlayTime", &C::_totalPlayTime),
                      Json::Field("_dayPlayed", &C::_dayPlayed),
                      Json::Field("_dayInYearPlayed", &C::_dayInYearPlayed),
                      Json::Field("_username", &C::_username),
                      Json::Field("_language", &C::_language),
                      Json::Field("_soundBgm", &C::_soundBgm),
                      Json::Field("_soundSfx", &C::_soundSfx),
                      Json::Field("_vibrate", &C::_vibrate),
                      Json::Field("_notify", &C::_notify),
                      Json::Field("_adsRemoved", &C::_adsRemoved),
                      Json::Field("_isPremium", &C::_isPremium),
                      Json::Field("_doNotSellPersonalInfo", &C::_doNotSellPersonalInfo),
                      Json::Field("_tutorialDone", &C::_tutorialDone),
                      Json::Field("_rated", &C::_rated),
                      Json::Field("_rateAmount", &C::_rateAmount),
                      Json::Field("_predictForceClose", &C::_predictForceClose),
                      Json::Field("_coin", &C::_coin),
                      Json::Field("_heart", &C::_heart),
                      Json::Field("_star", &C::_star),
                      Json::Field("_gem", &C::_gem),
                      Json::Field("_score", &C::_score),
                      Json::Field("_bestScore", &C::_bestScore),
                      Json::Field("_level", &C::_level),
                      Json::Field("_stage", &C::_stage),
                      Json::Field("_timeGetHeartDataString", &C::_timeGetHeartDataString),
                      Json::Field("_dateTimeGetHeartCurrent", &C::_dateTimeGetHeartCurrent),
                      Json::Field("_totalTimeGetHeart", &C::_totalTimeGetHeart)};
  }

 private:
  bool _firstPlayed = false;
  float _totalPlayTime = 0.0f;
  int _dayPlayed = -1;
  int _dayInYearPlayed = -1;
  std::string _username = "You";
  std::string _language = "EN";
  bool _soundBgm = true;
  bool _soundSfx = true;
  bool _vibrate = true;
  bool _notify = true;
  bool _adsRemoved = false;
  bool _isPremium = false;
  bool _doNotSellPersonalInfo = false;
  bool _tutorialDone = false;
  bool _rated = false;
  int _rateAmount = 0;
  bool _predictForceClose = false;
  int _coin = 0;
  int _heart = 0;
  int _star = 0;
  int _gem = 0;
  int _score = 0;
  int _bestScore = 0;
  int _level = 1;
  int _stage = 0;
  std::string _timeGetHeartDataString;
  std::int64_t _dateTimeGetHeartCurrent = 0;
  float _totalTimeGetHeart = 0.0f;
};
