/*
 * Update watches for the key, and MakeScreenshot can also be called directly.
 */
#include "UtilityFramework/Device/ScreenshotMaker.h"

#include <fmt/format.h>

#include <chrono>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"

void ScreenshotMaker::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::C)) MakeScreenshot();
}

void ScreenshotMaker::MakeScreenshot() {
  using namespace std::chrono;
  const Engine::Clock::TimePoint now = Engine::Clock::LocalNow();
  // Midnight of the current day; the date comes from it and the time of day from what is left.
  const auto today = floor<days>(now);
  const year_month_day date{today};
  // Dropping the fraction leaves whole seconds, which the two-digit format needs.
  const hh_mm_ss time{floor<seconds>(now - today)};
  // Zero-padded with the largest unit first, so file names sort by time; 7:08:09 becomes 07-08-09.
  _date = fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                      time.minutes().count(), time.seconds().count());
  Engine::ScreenCapture::CaptureScreenshot(Engine::Application::persistentDataPath() + "/Screenshot/Screen" + _date +
                                           ".png");
}
