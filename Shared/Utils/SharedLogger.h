// The framework's logger: tagged text to the engine's console at information, warning or error
// level, every line cut into chunks of 800 UTF-16 code units that each repeat the line's prefix.
// Two forms of line:
//   filter form:            "[" + tags joined by "," + "] " + message (no prefix without tags);
//   class-and-method form:  tag + " " + class + "->" + method + ": " + the parameters as JSON.
// A missing message is logged as an empty one, which writes nothing.
//
// LogProduction and LogErrorProduction are always compiled in. Call every other operation through
// its SHARED_LOG_* macro (below): unless the build option GULPORA_VERBOSE_LOG is on, the macro's
// call is discarded at compile time and its arguments are never evaluated (they are still
// type-checked, so both builds compile the same code).
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ranges>
#if __has_builtin(__builtin_source_location)
#include <source_location>
#endif
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utils/Boxed.h"

namespace Shared::Utils {

template <class R>
concept TagRange =
    std::ranges::input_range<R> && std::convertible_to<std::ranges::range_reference_t<const R&>, std::string_view>;

// The tags of a filter-form line: a braced list of texts, or any list of texts (the tag lists of
// SharedLogTag). The texts must outlive the call.
class LogFilters {
 public:
  LogFilters() = default;
  LogFilters(std::initializer_list<std::string_view> tags) : _tags(tags) {}  // NOLINT
  template <TagRange R>
  LogFilters(const R& tags) : _tags(std::ranges::begin(tags), std::ranges::end(tags)) {}  // NOLINT

  std::span<const std::string_view> tags() const { return _tags; }

 private:
  std::vector<std::string_view> _tags;
};

namespace Detail {
template <class T>
concept NamesItsType = requires(const T* o) {
  { o->GetTypeFullName() } -> std::convertible_to<std::string_view>;
};
template <class T>
concept LogNamed = NamesItsType<T> || Engine::NamedType<T>;

#if __has_builtin(__builtin_source_location)
using CallSite = std::source_location;
#else
// Clang before 15 lacks what the standard library's source_location is built on (the fuzz build
// uses it); the caller's bare function name stands in.
struct CallSite {
  static CallSite current(const char* function = __builtin_FUNCTION()) { return CallSite{function}; }
  const char* function_name() const { return function; }
  const char* function;
};
#endif
}  // namespace Detail

// Who writes a class-and-method line: the simple name of the object's run-time class, its own tag
// when it implements ISharedLogTag, and the name of the calling method, taken from the call site.
// The run-time class is known for objects that name it (components, Engine::INamedObject); for
// any other object the named static type stands in, so a class whose base logs `this` derives from
// Engine::INamedObject.
class LogSource {
 public:
  template <Detail::LogNamed T>
  explicit LogSource(const T* o, Detail::CallSite where = Detail::CallSite::current())
      : _method(MethodName(where.function_name())) {
    if (!o) return;
    if constexpr (Detail::NamesItsType<T>) {
      _className = Engine::ShortTypeName(o->GetTypeFullName());
    } else {
      _className = Engine::TypeName<T>::Short();
      if constexpr (std::is_polymorphic_v<T>)
        if (const auto* named = dynamic_cast<const Engine::INamedObject*>(o))
          _className = Engine::ShortTypeName(named->GetTypeFullName());
    }
    if constexpr (std::is_base_of_v<Utilities::ISharedLogTag, T>) {
      _ownTag = o->LogTag();
    } else if constexpr (std::is_polymorphic_v<T>) {
      if (const auto* tagged = dynamic_cast<const Utilities::ISharedLogTag*>(o)) _ownTag = tagged->LogTag();
    }
  }
  // A missing object: its class reads "NullClassName".
  explicit LogSource(std::nullptr_t, Detail::CallSite where = Detail::CallSite::current())
      : _method(MethodName(where.function_name())) {}

  std::string_view className() const { return _className; }
  const std::optional<std::string>& ownTag() const { return _ownTag; }
  const std::string& method() const { return _method; }

  // The bare method name of a compiler's function signature: "void Ns::Foo::Bar(int) const" gives
  // "Bar", a lambda gives its enclosing function's name; "null" when there is none.
  static std::string MethodName(std::string_view signature);

 private:
  std::string_view _className = "NullClassName";
  std::optional<std::string> _ownTag;
  std::string _method;
};

class SharedLogger {
 public:
#if defined(GULPORA_VERBOSE_LOG) && GULPORA_VERBOSE_LOG
  static constexpr bool kVerbose = true;
#else
  static constexpr bool kVerbose = false;
#endif
  static constexpr int kChunkSize = 800;

  // A list written under the JSON key "arr".
  template <class T>
  class LogArray {
   public:
    explicit LogArray(std::vector<T> array) : _array(std::move(array)) {}
    static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("arr", &LogArray::_array)}; }

   private:
    std::vector<T> _array;
  };

  // ---- always compiled ----
  static void LogProduction(std::optional<std::string_view> logMsg, const LogFilters& logFilters);
  // Error level, the message alone.
  static void LogErrorProduction(std::optional<std::string_view> logMsg);

  // ---- through the macros ----
  // The message alone, as LogProduction without tags.
  static void Log(std::optional<std::string_view> logMsg);
  static void Log(std::optional<std::string_view> logMsg, const LogFilters& logFilters);
  static void LogError(std::optional<std::string_view> logMsg, const LogFilters& logFilters);

  // Class-and-method lines. jsonParams alternate key, value; with an odd count the first one is a
  // tag, which wins over the object's own tag (for LogInfo only when it is a text; any other first
  // parameter is dropped) except in LogError, where the object's own tag wins.
  static void LogInfo(const LogSource& o, std::initializer_list<Boxed> jsonParams);
  static void LogWarning(const LogSource& o, std::initializer_list<Boxed> jsonParams);
  static void LogError(const LogSource& o, std::initializer_list<Boxed> jsonParams);
  // The given tag, class and method; an odd trailing parameter is ignored.
  static void LogInfoCustom(std::string_view tag, std::string_view className, std::string_view functionName,
                            std::initializer_list<Boxed> jsonParams);

  // The message and the parameters' JSON (see ConvertToJsonString), joined by a blank, in the
  // filter form with the given tags.
  static void LogJson(std::optional<std::string_view> logMsg, std::initializer_list<Boxed> jsonParams);
  static void LogJson(const LogFilters& tags, std::optional<std::string_view> logMsg,
                      std::initializer_list<Boxed> jsonParams);
  static void LogJson(std::string_view tag, std::optional<std::string_view> logMsg,
                      std::initializer_list<Boxed> jsonParams);
  static void LogJsonError(std::string_view tag, std::optional<std::string_view> logMsg,
                           std::initializer_list<Boxed> jsonParams);
  static void LogJsonError(const LogFilters& tags, std::optional<std::string_view> logMsg,
                           std::initializer_list<Boxed> jsonParams);

  // The parameters of the LogJson family as one JSON object; empty text without parameters. A key
  // already present gets its element's position appended ("id" at 0 and 2 give "id" and "id2").
  static std::string ConvertToJsonString(std::span<const Boxed> jsonParams);
};

}  // namespace Shared::Utils

#define SHARED_LOG_CALL_(...)                                \
  do {                                                       \
    if constexpr (::Shared::Utils::SharedLogger::kVerbose) { \
      __VA_ARGS__;                                           \
    }                                                        \
  } while (false)

// SHARED_LOG(msg) or SHARED_LOG(msg, {"[Ump]", "Session"}).
#define SHARED_LOG(...) SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::Log(__VA_ARGS__))
// SHARED_LOG_ERROR_MESSAGE(msg, tags): the filter form at error level.
#define SHARED_LOG_ERROR_MESSAGE(...) SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogError(__VA_ARGS__))
// SHARED_LOG_INFO(this, "key", value, ...), optionally with a tag first.
#define SHARED_LOG_INFO(o, ...) \
  SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogInfo(::Shared::Utils::LogSource(o), {__VA_ARGS__}))
#define SHARED_LOG_WARNING(o, ...) \
  SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogWarning(::Shared::Utils::LogSource(o), {__VA_ARGS__}))
#define SHARED_LOG_ERROR(o, ...) \
  SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogError(::Shared::Utils::LogSource(o), {__VA_ARGS__}))
#define SHARED_LOG_INFO_CUSTOM(tag, className, functionName, ...) \
  SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogInfoCustom(tag, className, functionName, {__VA_ARGS__}))
// SHARED_LOG_JSON(msg, "key", value, ...).
#define SHARED_LOG_JSON(msg, ...) SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogJson(msg, {__VA_ARGS__}))
// SHARED_LOG_JSON_TAGGED(tag or tags, msg, "key", value, ...).
#define SHARED_LOG_JSON_TAGGED(tags, msg, ...) \
  SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogJson(tags, msg, {__VA_ARGS__}))
#define SHARED_LOG_JSON_ERROR(tags, msg, ...) \
  SHARED_LOG_CALL_(::Shared::Utils::SharedLogger::LogJsonError(tags, msg, {__VA_ARGS__}))
