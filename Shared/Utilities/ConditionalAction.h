// An action that runs only when its validation passes.
#pragma once

#include <functional>
#include <utility>

namespace Shared::Utilities {

class ConditionalAction {
 public:
  ConditionalAction(std::function<bool()> validationAction, std::function<void()> executionAction)
      : _validationAction(std::move(validationAction)), _executionAction(std::move(executionAction)) {}

  // Runs the action when the validation answers true; returns the validation's answer.
  bool Execute() const {
    const bool valid = _validationAction();
    if (valid) _executionAction();
    return valid;
  }

 private:
  std::function<bool()> _validationAction;
  std::function<void()> _executionAction;
};

}  // namespace Shared::Utilities
