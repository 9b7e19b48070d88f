// The utility framework's own console logger, separate from the framework's SharedLogger: one
// rich-text line per call, naming the sender's run-time class and the operation in bold,
// coloured by level or, for information lines, by a colour each sender class receives from a
// fixed palette in the order the classes first log.
//
// The logging operations are meant for development builds: call them through the LOGGER_* macros
// below, which compile the call only with the build option GULPORA_VERBOSE_LOG (the development
// log, which stands for the "LOG_INFO" symbol); without it the call is discarded and its arguments
// are not evaluated (they are still type-checked).
//
// A sender is any object that names its class (kFullName, or a virtual name: components and
// Engine::INamedObject), so that a line written from a base class names the subclass. The console
// here links no object to a line, so the context arguments change nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/TypeName.h"
#include "Shared/Utils/OrderedMap.h"
#include "Shared/Utils/SharedLogger.h"

namespace LoggerDetail {
using Shared::Utils::Detail::NamesItsType;
template <class T>
concept Sender = Shared::Utils::Detail::LogNamed<T>;

// The full name of the sender's run-time class.
template <Sender T>
std::string_view RunTimeName(const T* o) {
  if (!o) return "NullClassName";
  if constexpr (NamesItsType<T>) {
    return o->GetTypeFullName();
  } else {
    if constexpr (std::is_polymorphic_v<T>)
      if (const auto* named = dynamic_cast<const Engine::INamedObject*>(o)) return named->GetTypeFullName();
    return Engine::TypeName<T>::Full();
  }
}
}  // namespace LoggerDetail

class Logger {
 public:
  static constexpr bool kEnabled = Shared::Utils::SharedLogger::kVerbose;
  static constexpr std::string_view DEBUG_FLAG = "LOG_INFO";
  static constexpr std::array<std::string_view, 14> ColorPalette{"#00CED1", "#00FFFF", "#20B2AA", "#00FA9A", "#008B8B",
                                                                 "#00FF00", "#ADFF2F", "#FFFF00", "#FFD700", "#FF69B4",
                                                                 "#FFB6C1", "#800080", "#7B68EE", "#4682B4"};

  // Class full name to its colour, in the order the classes received them.
  using ColorCache = Shared::Utils::OrderedMap<std::string, std::string>;
  static const ColorCache& TypeColorCache() { return State().cache; }
  // The palette position the next new class receives.
  static int NextColorIndex() { return State()._nextColorIndex; }

  // An information line in the colour c, or the class's palette colour when c is left out.
  template <LoggerDetail::Sender T>
  static void Log(const T* o, std::string_view message, const Engine::Object* context = nullptr, Engine::Color c = {}) {
    (void)context;
    LogInfoLine(LoggerDetail::RunTimeName(o), message, c);
  }
  static void Log(std::string_view message);
  template <LoggerDetail::Sender T>
  static void LogWarning(const T* o, std::string_view message, const Engine::Object* context = nullptr) {
    (void)context;
    LogWarningLine(LoggerDetail::RunTimeName(o), message);
  }
  static void LogWarning(std::string_view message);
  template <LoggerDetail::Sender T>
  static void LogError(const T* o, std::string_view message, const Engine::Object* context = nullptr) {
    (void)context;
    LogErrorLine(LoggerDetail::RunTimeName(o), message);
  }
  static void LogError(std::string_view message);
  // Writes nothing; the sender's class receives its palette colour.
  template <LoggerDetail::Sender T>
  static void LogAssertion(const T* o, std::string_view /*message*/, const Engine::Object* /*context*/ = nullptr) {
    GetColorForType(LoggerDetail::RunTimeName(o));
  }
  static void LogAssertion(std::string_view /*message*/) {}
  template <LoggerDetail::Sender T>
  static void ClearConsole(const T* /*o*/) {}
  static void ClearConsole() { State(); }
  // The header, then one line per class in the cache, in its colour.
  static void PrintColorMapping();
  // The class's colour; a class not seen before takes the next palette colour.
  static std::string GetColorForType(std::string_view classFullName);

  // For tests: an empty cache and the first palette position, as at start.
  static void Reset();

 private:
  struct Data {
    ColorCache cache;
    int _nextColorIndex = 0;
  };
  static Data& State();
  static void LogInfoLine(std::string_view classFullName, std::string_view message, Engine::Color c);
  static void LogWarningLine(std::string_view classFullName, std::string_view message);
  static void LogErrorLine(std::string_view classFullName, std::string_view message);
};

#define LOGGER_CALL_(...) SHARED_LOG_CALL_(__VA_ARGS__)

// LOGGER_LOG(this, "text"), LOGGER_LOG(this, "text", context, colour) or LOGGER_LOG("text").
#define LOGGER_LOG(...) LOGGER_CALL_(::Logger::Log(__VA_ARGS__))
#define LOGGER_LOG_WARNING(...) LOGGER_CALL_(::Logger::LogWarning(__VA_ARGS__))
#define LOGGER_LOG_ERROR(...) LOGGER_CALL_(::Logger::LogError(__VA_ARGS__))
#define LOGGER_LOG_ASSERTION(...) LOGGER_CALL_(::Logger::LogAssertion(__VA_ARGS__))
#define LOGGER_CLEAR_CONSOLE(...) LOGGER_CALL_(::Logger::ClearConsole(__VA_ARGS__))
#define LOGGER_PRINT_COLOR_MAPPING() LOGGER_CALL_(::Logger::PrintColorMapping())
