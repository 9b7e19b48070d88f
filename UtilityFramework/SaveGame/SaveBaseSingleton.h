// Base of a save record with one current instance per class, reached as T::I(), stored under
// its save name (by default the class name) in the mandatory save file. T is the record class
// itself: it names itself with kFullName, lists its stored fields with JsonFields() (their names
// with the leading underscore, in order) and has a parameterless constructor.
//
// Loading replaces the current instance with a parsed copy. The save store therefore holds a
// handle that forwards to whichever instance is current, and I() hands out shared ownership, so
// no holder is ever left with a dead record: an old one stays valid, merely out of date.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/SaveGame/ISaveData.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

template <class T>
class SaveBaseSingleton : public ISaveData {
 public:
  // The current record, made with its defaults on first use.
  static std::shared_ptr<T> I() {
    std::shared_ptr<T>& slot = Slot();
    if (!slot) slot = std::make_shared<T>();
    return slot;
  }
  // Replaces the current record with a fresh default one (also the reset for tests).
  static void NewInstance() { Slot() = std::make_shared<T>(); }

  // The name the record is registered and stored under; the class name until set.
  const std::string& saveNameID() {
    if (_saveNameID.empty()) _saveNameID = std::string(Engine::TypeName<T>::Full());
    return _saveNameID;
  }
  void SetSaveNameID(std::string id) { _saveNameID = std::move(id); }

  // The current record's fields, whichever record is asked.
  Engine::JsonValue GetData() override { return Engine::Json::To(static_cast<const T&>(*I())); }
  // A non-empty text becomes the current record (fields it lacks keep their defaults, unknown
  // ones are ignored); an empty one keeps it. Then OnLoaded on this record. A text that does
  // not read throws Engine::JsonError and changes nothing.
  void SetData(const std::string& data) override {
    std::shared_ptr<T> previous;  // keeps this record alive to the end of the call when it was current
    if (!data.empty()) {
      auto loaded = std::make_shared<T>();
      Engine::Json::Populate(data, *loaded);
      previous = std::exchange(Slot(), std::move(loaded));
    }
    OnLoaded();
  }
  void RegisterSaveData() override { SaveIO::I().RegisterMandatoryData(saveNameID(), Handle()); }
  void Reset() override {}
  virtual void OnLoaded() {}

 protected:
  SaveBaseSingleton() = default;

 private:
  // What the save store holds: every call goes to the record current at the time.
  class CurrentRecord final : public ISaveData {
   public:
    Engine::JsonValue GetData() override { return I()->GetData(); }
    void SetData(const std::string& data) override { I()->SetData(data); }
    void RegisterSaveData() override { I()->RegisterSaveData(); }
    void Reset() override { I()->Reset(); }
  };

  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> instance;
    return instance;
  }
  static std::shared_ptr<ISaveData> Handle() {
    static const std::shared_ptr<ISaveData> handle = std::make_shared<CurrentRecord>();
    return handle;
  }

  std::string _saveNameID;
};
