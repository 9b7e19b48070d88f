// A value that announces its changes: setting it raises OnValueChanged with the new value unless
// the stored value is not null and equals it. "Null" is the empty value of a type that has one (a
// pointer, std::optional, a weak handle); other types are never null.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Engine/Event.h"

namespace ObservableDetail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool IsNull(const T& value) {
  if constexpr (IsOptional<T>::value)
    return !value.has_value();
  else if constexpr (requires { value == nullptr; })
    return value == nullptr;
  else
    return false;
}

// Not null and equal: a set that changes nothing.
template <class T>
bool SameValue(const T& stored, const T& incoming) {
  return !IsNull(stored) && stored == incoming;
}

}  // namespace ObservableDetail

template <class T>
class ObservableValue {
 public:
  ObservableValue() = default;
  explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (ObservableDetail::SameValue(_value, value)) return;
    ForceSet(std::move(value));
  }
  void ForceSet(T value) {
    _value = std::move(value);
    OnValueChanged.Invoke(_value);
  }
  void SetWithoutNotify(T value) { _value = std::move(value); }

  Engine::Event<const T&> OnValueChanged;

 private:
  T _value{};
};
