/*
 * Turns log calls into prefixed console lines. Each public operation picks a level and builds its
 * prefix and text, in the filter form through WriteFiltered or the class-and-method form through
 * WriteClassAndMethod. Both end in WriteChunks, the one place that cuts the text and writes to the
 * engine. LogSource supplies the class, tag and method names, and no state is kept between calls.
 */
#include "Shared/Utils/SharedLogger.h"

#include "Platform/Engine/Log.h"
#include "Shared/StringUtils.h"
#include "Shared/Utils/LinqUtility.h"

namespace Shared::Utils {

namespace {

// The prefix is repeated on each piece and not counted in kChunkSize, so a written line can be
// longer than 800 units. Missing and empty text both write nothing, not even the prefix.
void WriteChunks(Engine::LogType level, std::string_view prefix, std::optional<std::string_view> text) {
  if (!text) return;
  for (const std::string& piece : LinqUtility::SplitIntoChunks(*text, SharedLogger::kChunkSize))
    Engine::Log::Write(level, std::string(prefix) + piece);
}

// Tags "A" and "B" give "[A,B] ".
std::string FilterPrefix(const LogFilters& filters) {
  if (filters.tags().empty()) return {};
  std::string prefix = "[";
  for (std::size_t i = 0; i < filters.tags().size(); ++i) {
    if (i > 0) prefix += ',';
    prefix += filters.tags()[i];
  }
  return prefix + "] ";
}

void WriteFiltered(Engine::LogType level, std::optional<std::string_view> logMsg, const LogFilters& filters) {
  WriteChunks(level, FilterPrefix(filters), logMsg);
}

void WriteClassAndMethod(Engine::LogType level, std::string_view tag, std::string_view className,
                         std::string_view method, std::span<const Boxed> params) {
  // An empty tag still leaves its blank, so the line then starts with a space.
  std::string prefix = std::string(tag) + " " + std::string(className) + "->" + std::string(method) + ": ";
  WriteChunks(level, prefix, StringUtils::ToJsonString(params));
}

// Which tag wins when a line has both an explicit one (an odd first parameter) and the object's.
enum class TagRule { ExplicitTextWins, ExplicitWins, OwnWins };

// Parameters come in pairs, so an odd count means the first is a tag. The span only views the
// caller's braced list and must not be kept after the call.
void WriteForObject(Engine::LogType level, TagRule rule, const LogSource& o, std::initializer_list<Boxed> jsonParams) {
  std::span<const Boxed> params(jsonParams.begin(), jsonParams.size());
  std::optional<std::string> explicitTag;
  if (params.size() % 2 == 1) {
    const Boxed& first = params.front();
    if (rule == TagRule::ExplicitTextWins) {
      // A first parameter that is not a text leaves explicitTag empty, so the object's own tag is
      // used.
      if (const auto* text = first.TryGet<std::string>()) explicitTag = *text;
    } else {
      // A null first parameter becomes the tag "null".
      explicitTag = first.ToText().value_or("null");
    }
    // Removed even when it was not accepted as a tag, or keys and values would swap roles: {42,
    // "id", 7} must leave "id" with 7.
    params = params.subspan(1);
  }
  std::string tag;
  // The choice looks at whether a tag is present, not at its content: an empty explicit tag still
  // displaces the object's own under the two explicit rules.
  if (rule == TagRule::OwnWins)
    tag = o.ownTag() ? *o.ownTag() : explicitTag.value_or("");
  else
    tag = explicitTag ? *explicitTag : o.ownTag().value_or("");
  WriteClassAndMethod(level, tag, o.className(), o.method(), params);
}

// A missing message counts as empty here, so the parameters are still logged. With neither message
// nor parameters the result is empty and WriteChunks writes nothing.
std::string JoinMessage(std::optional<std::string_view> logMsg, std::initializer_list<Boxed> jsonParams) {
  std::string json = SharedLogger::ConvertToJsonString(std::span<const Boxed>(jsonParams.begin(), jsonParams.size()));
  std::string text(logMsg.value_or(""));
  if (!text.empty() && !json.empty()) text += ' ';
  return text + json;
}

// The name part of a signature: template arguments skipped, so that a '(' or ':' inside them
// does not count.
std::size_t FindOutsideTemplateArguments(std::string_view text, char wanted) {
  // Depth never drops below zero, so the '>' of an operator-> does not upset the count.
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') ++depth;
    else if (text[i] == '>' && depth > 0) --depth;
    else if (text[i] == wanted && depth == 0) return i;
  }
  // As a length for substr, npos keeps the whole text, which suits a bare function name without
  // parentheses.
  return std::string_view::npos;
}

}  // namespace

// Cuts from the outside in: "void Ns::Foo::Bar<A::B>(int) const" becomes "void
// Ns::Foo::Bar<A::B>", then "void Ns::Foo::Bar", then "Bar".
std::string LogSource::MethodName(std::string_view signature) {
  // GCC appends the template arguments as " [with T = ...]"; they go first, since they can hold
  // parentheses and scopes of their own.
  if (auto with = signature.find(" [with "); with != std::string_view::npos) signature = signature.substr(0, with);
  // Taking the first '(' gives a lambda its enclosing function: "auto Foo::Bar()::..." is cut to
  // "auto Foo::Bar".
  std::string_view name = signature.substr(0, FindOutsideTemplateArguments(signature, '('));
  if (name.ends_with('>')) {
    int depth = 0;
    // Walks back to the '<' that matches the last '>', so nested arguments go as a whole. Left in,
    // a "::" among them would be taken for the method's scope below.
    for (std::size_t i = name.size(); i-- > 0;) {
      if (name[i] == '>') ++depth;
      else if (name[i] == '<' && --depth == 0) {
        name = name.substr(0, i);
        break;
      }
    }
  }
  if (auto scope = name.rfind("::"); scope != std::string_view::npos) name = name.substr(scope + 2);
  // Removes the return type when there is no scope, as in "int main".
  if (auto blank = name.rfind(' '); blank != std::string_view::npos) name = name.substr(blank + 1);
  return name.empty() ? "null" : std::string(name);
}

void SharedLogger::LogProduction(std::optional<std::string_view> logMsg, const LogFilters& logFilters) {
  WriteFiltered(Engine::LogType::Log, logMsg, logFilters);
}

void SharedLogger::LogErrorProduction(std::optional<std::string_view> logMsg) {
  WriteChunks(Engine::LogType::Error, {}, logMsg);
}

void SharedLogger::Log(std::optional<std::string_view> logMsg) { LogProduction(logMsg, {}); }

void SharedLogger::Log(std::optional<std::string_view> logMsg, const LogFilters& logFilters) {
  WriteFiltered(Engine::LogType::Log, logMsg, logFilters);
}

void SharedLogger::LogError(std::optional<std::string_view> logMsg, const LogFilters& logFilters) {
  WriteFiltered(Engine::LogType::Error, logMsg, logFilters);
}

void SharedLogger::LogInfo(const LogSource& o, std::initializer_list<Boxed> jsonParams) {
  WriteForObject(Engine::LogType::Log, TagRule::ExplicitTextWins, o, jsonParams);
}

void SharedLogger::LogWarning(const LogSource& o, std::initializer_list<Boxed> jsonParams) {
  WriteForObject(Engine::LogType::Warning, TagRule::ExplicitWins, o, jsonParams);
}

void SharedLogger::LogError(const LogSource& o, std::initializer_list<Boxed> jsonParams) {
  WriteForObject(Engine::LogType::Error, TagRule::OwnWins, o, jsonParams);
}

void SharedLogger::LogInfoCustom(std::string_view tag, std::string_view className, std::string_view functionName,
                                 std::initializer_list<Boxed> jsonParams) {
  // The tag is an argument of its own, so an odd count does not turn the first parameter into a
  // tag as it does in WriteForObject.
  WriteClassAndMethod(Engine::LogType::Log, tag, className, functionName,
                      std::span<const Boxed>(jsonParams.begin(), jsonParams.size()));
}

void SharedLogger::LogJson(std::optional<std::string_view> logMsg, std::initializer_list<Boxed> jsonParams) {
  // Log only views the joined text, a temporary that lives until the end of this statement.
  Log(JoinMessage(logMsg, jsonParams));
}

void SharedLogger::LogJson(const LogFilters& tags, std::optional<std::string_view> logMsg,
                           std::initializer_list<Boxed> jsonParams) {
  Log(JoinMessage(logMsg, jsonParams), tags);
}

void SharedLogger::LogJson(std::string_view tag, std::optional<std::string_view> logMsg,
                           std::initializer_list<Boxed> jsonParams) {
  Log(JoinMessage(logMsg, jsonParams), {tag});
}

void SharedLogger::LogJsonError(std::string_view tag, std::optional<std::string_view> logMsg,
                                std::initializer_list<Boxed> jsonParams) {
  LogError(JoinMessage(logMsg, jsonParams), {tag});
}

void SharedLogger::LogJsonError(const LogFilters& tags, std::optional<std::string_view> logMsg,
                                std::initializer_list<Boxed> jsonParams) {
  LogError(JoinMessage(logMsg, jsonParams), tags);
}

std::string SharedLogger::ConvertToJsonString(std::span<const Boxed> jsonParams) {
  if (jsonParams.empty()) return {};
  Engine::JsonValue object = Engine::JsonValue::object();
  for (std::size_t i = 0; i + 1 < jsonParams.size(); i += 2) {
    std::optional<std::string> key = jsonParams[i].ToText();
    // A null key drops its value as well.
    if (!key) continue;
    // Without the suffix the later value would overwrite the earlier one. i counts elements, not
    // pairs, so the third pair appends 4.
    if (object.contains(*key)) *key += std::to_string(i);
    object[*key] = jsonParams[i + 1].ToJson();
  }
  return Engine::Json::Dump(object);
}

}  // namespace Shared::Utils
