// An all-of rule: asks its rules in order with its own arguments, answers false at the first
// rule that does (later rules are not asked), true when all pass or there are none. A chain is a
// rule itself, so chains nest. A rule that throws ends the evaluation and the error reaches the
// caller. The chain does not own its rules.
#pragma once

#include <utility>
#include <vector>

#include "Shared/Core/Handler/MarkerMembers.h"
#include "Shared/Core/Validator/IValidator.h"

namespace Shared::Core::Validator {

template <class... Args>
class ValidatorChain : public IValidator<Args...> {
 public:
  using Member = IValidator<Args...>;

  // Null rules are left out.
  explicit ValidatorChain(std::vector<Member*> validators) : validators(std::move(validators)) {
    std::erase(this->validators, nullptr);
  }

  bool Validate(Args... args) override {
    for (Member* v : validators)
      if (!v->Validate(args...)) return false;
    return true;
  }

  // Every container object bound to Marker that is a rule of this kind, in binding order; lazy
  // ones are created now, the others are left out. Without a container the chain is empty
  // (logged).
  template <class Marker>
  static ValidatorChain CreateChainFromType() {
    return ValidatorChain(Handler::MarkerMembers<Member, Marker>());
  }

  const std::vector<Member*>& Validators() const { return validators; }

 private:
  std::vector<Member*> validators;
};

}  // namespace Shared::Core::Validator
