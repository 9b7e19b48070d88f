/*
 * Sends each written line to three places in turn: the live captures, the console if it is on and
 * the level passes, and the listeners. Captures and console are served on the writing thread,
 * while listeners run on the main thread, so a line from elsewhere goes through the MainThread
 * queue. One shared state holds the capture list behind a mutex and the console settings as
 * atomics.
 */
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "Platform/Engine/MainThread.h"

namespace Engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::atomic<bool> console{false};
  std::atomic<int> consoleLevel{static_cast<int>(LogType::Log)};
};

// Built on first use, so a line written during static initialisation finds it ready.
LogState& State() {
  static LogState s;
  return s;
}

// Severity for the console filter: Log < Warning < Error = Assert = Exception.
int Severity(LogType t) {
  // The enum's numbers are not in order of severity (Error is 0, Log is 3), so levels are compared
  // through this mapping.
  switch (t) {
    case LogType::Log:
      return 0;
    case LogType::Warning:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

const char* Log::TypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived() {
  static Event<const std::string&, const std::string&, LogType> e;
  return e;
}

Event<const std::string&, const std::string&, LogType>& Log::MainThreadMessageReceived() {
  static Event<const std::string&, const std::string&, LogType> e;
  return e;
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
  LogEntry entry{type, std::string(text), std::string(stack)};
  LogState& s = State();
  {
    // Held while the captures are filled, so a LogCapture cannot finish its destructor halfway
    // through an Add. The order is this mutex first, then the capture's own; taking them the other
    // way round could deadlock.
    std::lock_guard lock(s.mutex);
    for (LogCapture* c : s.captures) c->Add(entry);
  }
  // With the minimum at Warning (1), a Log line (0) is dropped and an Assert (2) is printed to
  // stderr.
  if (s.console.load() && Severity(type) >= Severity(static_cast<LogType>(s.consoleLevel.load()))) {
    std::FILE* out = Severity(type) >= 2 ? stderr : stdout;
    if (type == LogType::Log)
      std::fprintf(out, "%s\n", entry.text.c_str());
    else
      std::fprintf(out, "[%s] %s\n", TypeName(type), entry.text.c_str());
    std::fflush(out);
  }
  // A listener that throws must not reach whoever wrote the line.
  auto notify = [](const Event<const std::string&, const std::string&, LogType>& event, const LogEntry& line) {
    try {
      event.Invoke(line.text, line.stack, line.type);
    } catch (...) {
      // Printed directly, since reporting it through Write would call the throwing listener again.
      std::fprintf(stderr, "[Exception] a log listener threw\n");
    }
  };
  if (MainThread::IsMainThread()) {
    notify(MessageReceived(), entry);
    notify(MainThreadMessageReceived(), entry);
  } else {
    // The string views may be gone by the next frame, so the callback owns the entry. It is moved
    // only here, after the console has used it.
    MainThread::Post([notify, entry = std::move(entry)] { notify(MessageReceived(), entry); });
  }
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Assert(std::string_view text) { Write(LogType::Assert, text); }
void Log::ExceptionText(std::string_view text) { Write(LogType::Exception, text); }

void Log::Exception(const std::exception& e, std::string_view where) {
  std::string text = "Exception in ";
  text += where;
  text += ": ";
  text += e.what();
  Write(LogType::Exception, text);
}

void Log::SetConsoleOutput(bool on) { State().console.store(on); }
bool Log::ConsoleOutput() { return State().console.load(); }
void Log::SetConsoleLevel(LogType minimum) { State().consoleLevel.store(static_cast<int>(minimum)); }

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

// Unregisters under the mutex that Write holds, so no writer touches the capture once this
// returns.
LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Add(const LogEntry& entry) {
  std::lock_guard lock(_mutex);
  _entries.push_back(entry);
}

// Returns a copy, so the caller can walk it while other threads keep adding.
std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(_mutex);
  return _entries;
}

std::vector<LogEntry> LogCapture::Entries(LogType type) const {
  std::lock_guard lock(_mutex);
  std::vector<LogEntry> out;
  for (const auto& e : _entries)
    if (e.type == type) out.push_back(e);
  return out;
}

std::size_t LogCapture::Count(LogType type) const {
  std::lock_guard lock(_mutex);
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.type == type; }));
}

std::size_t LogCapture::CountContaining(std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  return static_cast<std::size_t>(std::count_if(
      _entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; }));
}

std::size_t LogCapture::CountContaining(LogType type, std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
    return e.type == type && e.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

}  // namespace Engine
