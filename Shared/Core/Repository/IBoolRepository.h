// A named flag with a default, a change event and handlers told of every change.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/Event.h"

namespace Shared::Core::Repository {

class IValueChangedHandler {
 public:
  virtual ~IValueChangedHandler() = default;
  virtual void OnValueChanged(bool newValue) = 0;
};

// Calls its action with every new value.
class ActionValueChangedHandler final : public IValueChangedHandler {
 public:
  explicit ActionValueChangedHandler(std::function<void(bool)> action) : _action(std::move(action)) {}
  void OnValueChanged(bool newValue) override {
    if (_action) _action(newValue);
  }

 private:
  std::function<void(bool)> _action;
};

// Calls its action only on the change to the expected value.
class ExpectedValueChangedHandler final : public IValueChangedHandler {
 public:
  ExpectedValueChangedHandler(bool expectedValue, std::function<void(bool)> action)
      : _expectedValue(expectedValue), _action(std::move(action)) {}
  void OnValueChanged(bool newValue) override {
    if (newValue == _expectedValue && _action) _action(_expectedValue);
  }

 private:
  bool _expectedValue;
  std::function<void(bool)> _action;
};

class IBoolRepository {
 public:
  // (new value)
  using OnValueChanged = Engine::Event<bool>;

  virtual ~IBoolRepository() = default;

  virtual const std::string& Name() const = 0;
  virtual bool DefaultValue() const = 0;
  virtual OnValueChanged& onValueChanged() = 0;
  // Adds each handler once (a handler added again is kept once); returns the repository, so that
  // calls chain.
  virtual IBoolRepository& AddHandlers(std::initializer_list<std::shared_ptr<IValueChangedHandler>> handlers) = 0;
  virtual void Set(bool newValue) = 0;
  virtual bool Get() const = 0;
};

}  // namespace Shared::Core::Repository
