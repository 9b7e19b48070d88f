/*
 * Keeps the running stopwatches in one map keyed by test id; StartTest adds an entry and EndTest
 * stops and erases it.
 */
#include "UtilityFramework/Diagnostics/SpeedTester.h"

#include "Platform/Engine/Time.h"

SpeedTester::Stopwatch::Stopwatch() : _start(Engine::Time::realtimeSinceStartupAsDouble()) {}

void SpeedTester::Stopwatch::Stop() {
  // A second Stop keeps the first end time.
  if (!_running) return;
  _stop = Engine::Time::realtimeSinceStartupAsDouble();
  _running = false;
}

double SpeedTester::Stopwatch::ElapsedMilliseconds() const {
  // Reads up to now while running and is fixed after Stop; 0.25 seconds gives 250.
  const double end = _running ? Engine::Time::realtimeSinceStartupAsDouble() : _stop;
  return (end - _start) * 1000.0;
}

std::map<std::string, SpeedTester::SpeedTestItem, std::less<>>& SpeedTester::_speedTestDict() {
  static std::map<std::string, SpeedTestItem, std::less<>> tests;
  return tests;
}

void SpeedTester::StartTest(std::string_view testID) {
  auto& tests = _speedTestDict();
  // emplace leaves an existing key untouched, so without this erase a restarted test would keep
  // its earlier start time.
  if (auto it = tests.find(testID); it != tests.end()) tests.erase(it);
  tests.emplace(std::string(testID), SpeedTestItem{std::string(testID), Stopwatch()});
}

void SpeedTester::EndTest(std::string_view testID) {
  auto& tests = _speedTestDict();
  auto it = tests.find(testID);
  if (it == tests.end()) return;
  it->second.timer.Stop();
  // The time is measured and not reported anywhere, as before.
  (void)it->second.timer.ElapsedMilliseconds();
  tests.erase(it);
}
