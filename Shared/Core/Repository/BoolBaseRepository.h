// The shared part of the bool repositories: key and default fixed at construction, the change
// event and the handlers, and the order in which a change is announced.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/IBoolRepository.h"

namespace Shared::Core::Repository {

class BoolBaseRepository : public IBoolRepository, public virtual IDefaultRepositoryExtensions {
 public:
  const std::string& Name() const override { return _name; }
  bool DefaultValue() const override { return _defaultValue; }
  // The key and default may be changed after construction.
  void SetName(std::string name) { _name = std::move(name); }
  void SetDefaultValue(bool defaultValue) { _defaultValue = defaultValue; }
  OnValueChanged& onValueChanged() override { return _onValueChanged; }
  IBoolRepository& AddHandlers(std::initializer_list<std::shared_ptr<IValueChangedHandler>> handlers) override;
  // In the order they were first added.
  const std::vector<std::shared_ptr<IValueChangedHandler>>& Handlers() const { return _handlers; }

 protected:
  explicit BoolBaseRepository(RepositoryType type, std::string name = {}, bool defaultValue = false);
  // The own event, then every handler, then the hub.
  void Notify(bool newValue);

 private:
  std::string _name;
  bool _defaultValue;
  OnValueChanged _onValueChanged;
  std::vector<std::shared_ptr<IValueChangedHandler>> _handlers;
};

}  // namespace Shared::Core::Repository
