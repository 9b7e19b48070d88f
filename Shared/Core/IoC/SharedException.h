// The framework's exception type: its text carries tags, the class, the message and the parameters
// as a JSON object (alternating key/value pairs).
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Utils/Boxed.h"

namespace Shared::Core::IoC {

class SharedException : public std::runtime_error {
 public:
  // `["a","b"] ClassTag->message {"k":v}`
  SharedException(const std::vector<std::string>& tags, std::string_view classTag, std::string_view message,
                  std::initializer_list<Utils::Boxed> parameters = {});
  // `[tag] ClassTag->message {"k":v}`
  SharedException(std::string_view tag, std::string_view classTag, std::string_view message,
                  std::initializer_list<Utils::Boxed> parameters = {});
};

}  // namespace Shared::Core::IoC
