// Text helpers of the framework, outside its namespaces: key/value pairs to a JSON object (the
// form of exception texts, log lines and failure details), lists to text, a JSON syntax test.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Utils/Boxed.h"

class StringUtils {
 public:
  // The texts run together.
  static std::string ToString(const std::vector<std::string>& values);
  // Each number followed by ", ".
  static std::string ToString(const std::vector<int>& values);
  // "LoadingTaskTimeout" gives "loading_task_timeout": "_" between a lower-case letter or digit
  // and the capital after it, then ASCII lower case.
  static std::string ToSnakeCase(std::string_view input);
  // A trimmed text that is a JSON object or array. A parse failure writes its message to standard
  // output and answers false.
  static bool IsValidJson(std::string_view strInput);
  // Pairs key, value into one JSON object: the key's text form; a pair with a null key is skipped;
  // a repeated key takes the later value in its first place; a trailing odd element is ignored.
  static std::string ToJsonString(std::initializer_list<Shared::Utils::Boxed> jsonParams);
  static std::string ToJsonString(std::span<const Shared::Utils::Boxed> jsonParams);
  // The list as a JSON array of texts.
  static std::string ToJsonString(const std::vector<std::string>& strings);
  static std::string ConvertToJsonString(const std::vector<std::string>& l);
};
