// Base of a save record that keeps its data in the instance (Data()) rather than in a static;
// T is the data class (with kFullName, JsonFields() and a parameterless constructor). The save
// store shares the record, so it must be owned by a std::shared_ptr to register.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/SaveGame/ISaveData.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

template <class T>
class SaveBase : public ISaveData, public std::enable_shared_from_this<SaveBase<T>> {
 public:
  // Made with its defaults on first use.
  T& Data() {
    if (!_data) _data.emplace();
    return *_data;
  }

  // The name the record is registered and stored under; T's class name until set.
  const std::string& SaveNameID() {
    if (_saveNameID.empty()) _saveNameID = std::string(Engine::TypeName<T>::Full());
    return _saveNameID;
  }
  void SetSaveNameID(std::string id) { _saveNameID = std::move(id); }

  Engine::JsonValue GetData() override { return Engine::Json::To(static_cast<const T&>(Data())); }
  // An empty text starts from a fresh default T; a text that does not read throws
  // Engine::JsonError and changes nothing.
  void SetData(const std::string& data) override {
    T loaded{};
    if (!data.empty()) Engine::Json::Populate(data, loaded);
    _data = std::move(loaded);
  }
  void RegisterSaveData() override {
    std::shared_ptr<SaveBase> self = this->weak_from_this().lock();
    if (!self) {
      Engine::Log::Error("SaveBase: '" + SaveNameID() + "' is not owned by a shared pointer and cannot register");
      return;
    }
    SaveIO::I().RegisterMandatoryData(SaveNameID(), std::move(self));
  }
  void Reset() override {}

 protected:
  SaveBase() = default;

 private:
  std::optional<T> _data;
  std::string _saveNameID;
};
