/*
 * Decides whether the sale is open and writes the time left into two localized texts.
 * UpdateCountdownTimer() asks IsValidate() first and takes the end date only when that passes, so
 * a closed sale, an unreadable date and a span that has run out all end in the callback. Either
 * repository may be null: without the config the sale is off, and without the bought flag the
 * player counts as not having the bundle.
 */
#include "Scripts/Service/HalloweenSkin/HalloweenSkinService.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Scripts/Define/Define.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/UI/LocalizationStringFormat.h"
#include "Shared/Utilities/DateTimeUtils.h"

namespace Service::HalloweenSkin {

namespace {

using Shared::Utilities::DateTimeUtils;

std::optional<HalloweenSkinService::DateTime> Parse(const std::optional<std::string>& text) {
  return text ? DateTimeUtils::ParseInvariantLocal(*text) : std::nullopt;
}

// Pads to at least two digits: 7 gives "07", while 123 days stays "123".
std::string D2(std::int64_t value) { return fmt::format("{:02d}", value); }

// A null text is skipped, so either of the two targets may be absent. The form with one argument
// is used when `second` is empty, as it is for the minutes key.
void Show(::Game::LocalizationStringFormat* text, std::string_view key, const std::string& first,
          const std::optional<std::string>& second) {
  if (!text) return;
  if (second)
    text->UpdateKeyAndFormat(std::string(key), first, *second);
  else
    text->UpdateKeyAndFormat(std::string(key), first);
}

}  // namespace

HalloweenSkinService::HalloweenSkinService() : _endDateDebug(Engine::Clock::LocalNow() + std::chrono::minutes(1)) {}

void HalloweenSkinService::Inject(Shared::Core::IoC::Resolver& resolver) {
  _halloweenSkinConfigRepository = resolver.TryResolve<ConfigRepository>();
  _bundleBoughtRepository = resolver.TryResolve<Repository::HalloweenSkin::HalloweenSkin2025Repository>();
}

bool HalloweenSkinService::IsValidate() {
  if (!SkinSaveData::I()->gotSkinReward()) return false;
  if (_bundleBoughtRepository && _bundleBoughtRepository->Get()) return false;
  auto config = _halloweenSkinConfigRepository ? _halloweenSkinConfigRepository->Get() : nullptr;
  if (!config || !config->Unlocked()) return false;
  const DateTime now = Engine::Clock::LocalNow();
  const std::optional<DateTime> start = Parse(config->StartDate());
  if (!start || now < *start) return false;
  const std::optional<DateTime> end = Parse(config->EndDate());
  return end && !(now > *end);
}

std::optional<HalloweenSkinService::DateTime> HalloweenSkinService::GetExpirationDate() {
  auto config = _halloweenSkinConfigRepository ? _halloweenSkinConfigRepository->Get() : nullptr;
  return config ? Parse(config->EndDate()) : std::nullopt;
}

void HalloweenSkinService::UpdateCountdownTimer(::Game::LocalizationStringFormat* formatText,
                                                ::Game::LocalizationStringFormat* outlineText,
                                                std::function<void()> callback) {
  // The clock is read again after IsValidate() has read it, so the end can pass between the two;
  // the test for a zero or negative span covers that.
  const std::optional<DateTime> end = IsValidate() ? GetExpirationDate() : std::nullopt;
  const auto span = end ? *end - Engine::Clock::LocalNow() : DateTime::duration::zero();
  if (!end || span <= DateTime::duration::zero()) {
    // Neither text is written on this path, so both keep what they showed before.
    if (callback) callback();
    return;
  }
  // The parts of the span: complete days, hours 0-23, minutes 0-59.
  using std::chrono::duration_cast;
  // The casts drop the remainder: 1 day 5 h 59 min 59 s gives 1 day, 29 % 24 = 5 hours and 59
  // minutes.
  const std::int64_t wholeDays = duration_cast<std::chrono::days>(span).count();
  const std::int64_t hoursOfDay = duration_cast<std::chrono::hours>(span).count() % 24;
  const std::int64_t minutesOfHour = duration_cast<std::chrono::minutes>(span).count() % 60;
  std::string_view key;
  std::string first;
  std::optional<std::string> second;
  // The two largest useful units are shown: 45 min gives "45", 5 h 7 min gives "05" and "07", 2
  // days 3 h gives "02" and "03".
  if (span <= std::chrono::hours(1)) {
    key = ::Game::Define::KEY_LOCALIZE_TIMER_MINUTE;
    first = D2(minutesOfHour);
  } else if (span <= std::chrono::days(1)) {
    key = ::Game::Define::KEY_LOCALIZE_TIMER_HOUR_MINUTE;
    first = D2(hoursOfDay);
    second = D2(minutesOfHour);
  } else {
    key = ::Game::Define::KEY_LOCALIZE_TIMER_DAY_HOUR;
    first = D2(wholeDays);
    second = D2(hoursOfDay);
  }
  Show(formatText, key, first, second);
  Show(outlineText, key, first, second);
}

}  // namespace Service::HalloweenSkin
