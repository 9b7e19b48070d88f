// The engine's console log: levels, listeners called on the main thread, capture for tests, and an
// optional copy to standard output for the app.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
  LogType type = LogType::Log;
  std::string text;
  std::string stack;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Assert(std::string_view text);
  // An exception caught at `where` (a type and callback name: "Player.Update").
  static void Exception(const std::exception& e, std::string_view where);
  static void ExceptionText(std::string_view text);
  static void Write(LogType type, std::string_view text, std::string_view stack = {});

  // Listeners receive (text, stack, type). A line written on another thread reaches them on the
  // main thread, at the start of the next frame.
  static Event<const std::string&, const std::string&, LogType>& MessageReceived();
  // The same, for the lines written on the main thread only (at once, after MessageReceived);
  // lines of other threads never reach it.
  static Event<const std::string&, const std::string&, LogType>& MainThreadMessageReceived();

  // Copies every line to standard output ("[Warning] text"); off by default, the app turns it on.
  static void SetConsoleOutput(bool on);
  static bool ConsoleOutput();
  // Lowest level printed to standard output.
  static void SetConsoleLevel(LogType minimum);

  static const char* TypeName(LogType type);
};

// Collects every entry written while it lives (on any thread), for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<LogEntry> Entries(LogType type) const;
  std::size_t Count(LogType type) const;
  // Entries whose text contains the fragment.
  std::size_t CountContaining(std::string_view fragment) const;
  std::size_t CountContaining(LogType type, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }
  void Clear();

  void Add(const LogEntry& entry);

 private:
  mutable std::mutex _mutex;
  std::vector<LogEntry> _entries;
};

}  // namespace Engine
