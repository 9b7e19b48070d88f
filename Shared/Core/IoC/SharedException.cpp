/*
 * Formats the whole text before the std::runtime_error base is built, so what() needs no further
 * work. The two constructors differ only in the head they pass.
 */
#include "Shared/Core/IoC/SharedException.h"

#include "Shared/StringUtils.h"

namespace Shared::Core::IoC {

namespace {

// head must end with its own space. Tag "Net", class "Api" and message "failed" give "[Net]
// Api->failed " and then the JSON, which is appended even without parameters.
std::string Text(std::string head, std::string_view classTag, std::string_view message,
                 std::initializer_list<Utils::Boxed> parameters) {
  head += classTag;
  head += "->";
  head += message;
  head += " ";
  head += StringUtils::ToJsonString(parameters);
  return head;
}

}  // namespace

SharedException::SharedException(const std::vector<std::string>& tags, std::string_view classTag,
                                 std::string_view message, std::initializer_list<Utils::Boxed> parameters)
    : std::runtime_error(Text(StringUtils::ToJsonString(tags) + " ", classTag, message, parameters)) {}

SharedException::SharedException(std::string_view tag, std::string_view classTag, std::string_view message,
                                 std::initializer_list<Utils::Boxed> parameters)
    : std::runtime_error(Text("[" + std::string(tag) + "] ", classTag, message, parameters)) {}

}  // namespace Shared::Core::IoC
