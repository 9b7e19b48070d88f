/*
 * Stateless text helpers. The JSON writers first build a JSON value and then dump it, which leaves
 * quoting and escaping to the JSON library. The initializer-list form and ConvertToJsonString only
 * forward to the other overloads.
 */
#include "Shared/StringUtils.h"

#include <iostream>

#include "Platform/Engine/Json.h"

namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
// Plain comparisons do not depend on the locale and accept negative char values, which
// std::isspace does not.
bool IsAsciiWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string StringUtils::ToString(const std::vector<std::string>& values) {
  std::string out;
  for (const std::string& v : values) out += v;
  return out;
}

std::string StringUtils::ToString(const std::vector<int>& values) {
  std::string out;
  // The separator also follows the last number: {1, 2} gives "1, 2, ".
  for (int v : values) out += std::to_string(v) + ", ";
  return out;
}

std::string StringUtils::ToSnakeCase(std::string_view input) {
  std::string out;
  for (std::size_t i = 0; i < input.size(); ++i) {
    out += input[i];
    // Only a lower-case letter or digit before a capital makes a break, so runs of capitals stay
    // together: "userID2Name" gives "user_id2_name" and "HTTPServer" gives "httpserver". The
    // capital is copied here and skipped by the loop.
    if (i + 1 < input.size() && (IsLower(input[i]) || IsDigit(input[i])) && IsUpper(input[i + 1])) {
      out += '_';
      out += input[++i];
    }
  }
  for (char& c : out)
    if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool StringUtils::IsValidJson(std::string_view strInput) {
  while (!strInput.empty() && IsAsciiWhite(strInput.front())) strInput.remove_prefix(1);
  while (!strInput.empty() && IsAsciiWhite(strInput.back())) strInput.remove_suffix(1);
  if (strInput.empty()) return false;
  const bool object = strInput.front() == '{' && strInput.back() == '}';
  const bool array = strInput.front() == '[' && strInput.back() == ']';
  // Bare values such as 12 or true are valid JSON but are refused here, before the parser runs.
  if (!object && !array) return false;
  try {
    Engine::JsonValue parsed = Engine::JsonValue::parse(strInput);
    return !parsed.is_discarded();
  } catch (const Engine::JsonValue::parse_error& e) {
    std::cout << e.what() << std::endl;
    return false;
  }
}

std::string StringUtils::ToJsonString(std::initializer_list<Shared::Utils::Boxed> jsonParams) {
  return ToJsonString(std::span<const Shared::Utils::Boxed>(jsonParams.begin(), jsonParams.size()));
}

std::string StringUtils::ToJsonString(std::span<const Shared::Utils::Boxed> jsonParams) {
  Engine::JsonValue object = Engine::JsonValue::object();
  // Comparing i + 1 with the size keeps both elements of a pair in range and, unlike size() - 1,
  // does not wrap around on an empty span. With 5 elements the loop handles 0 and 2 and stops at
  // 4.
  for (std::size_t i = 0; i + 1 < jsonParams.size(); i += 2) {
    std::optional<std::string> key = jsonParams[i].ToText();
    if (!key) continue;
    object[*key] = jsonParams[i + 1].ToJson();
  }
  return Engine::Json::Dump(object);
}

std::string StringUtils::ToJsonString(const std::vector<std::string>& strings) {
  return Engine::Json::Dump(Engine::JsonValue(strings));
}

std::string StringUtils::ConvertToJsonString(const std::vector<std::string>& l) { return ToJsonString(l); }
