// Turns a bound value into the text a label shows.
#pragma once

#include <string>

namespace Shared::Core::View::Binding::Binder {

template <class T>
class ITextFormatter {
 public:
  virtual ~ITextFormatter() = default;
  virtual std::string Format(const T& value) = 0;
};

}  // namespace Shared::Core::View::Binding::Binder
