// Named stopwatches on the engine's real-time clock, for timing work by hand while developing.
#pragma once

#include <map>
#include <string>
#include <string_view>

class SpeedTester {
 public:
  // Started when made; reads the real time since start-up.
  class Stopwatch {
   public:
    Stopwatch();
    void Stop();
    bool IsRunning() const { return _running; }
    double ElapsedMilliseconds() const;

   private:
    double _start = 0.0;
    double _stop = 0.0;
    bool _running = true;
  };

  struct SpeedTestItem {
    std::string testID;
    Stopwatch timer;
  };

  // Replaces a test of that id with one that starts now.
  static void StartTest(std::string_view testID);
  // Stops and forgets the test; an unknown id does nothing.
  static void EndTest(std::string_view testID);
  // The running tests.
  static const std::map<std::string, SpeedTestItem, std::less<>>& Tests() { return _speedTestDict(); }

 private:
  static std::map<std::string, SpeedTestItem, std::less<>>& _speedTestDict();
};
