// A record stored in the save files: the face that SaveIO sees.
#pragma once

#include <string>

#include "Platform/Engine/Json.h"

class ISaveData {
 public:
  virtual ~ISaveData() = default;

  // The engine-JSON form of the object whose fields are saved.
  virtual Engine::JsonValue GetData() = 0;
  // Hands the record its stored JSON text ("" when there is none). Throws Engine::JsonError when
  // the text does not read.
  virtual void SetData(const std::string& data) = 0;
  // Registers the record with the save store.
  virtual void RegisterSaveData() = 0;
  virtual void Reset() = 0;
};
