// The map selector of the earlier map design, kept as its state and a set of requests that do
// nothing: the game plays its city map and never asks for another.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Maps/MapParameters.h"
#include "UtilityFramework/Pool/ObjectPool.h"

namespace Game::Maps {

// Stores the selector's state as plain values behind getters and setters, with no link between
// them: setting the index does not change the current map, and setting the list does not change
// the count. The instance is registered by hand through SetInstance, so Instance() gives null
// until that call is made.
class MapManager : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Maps.MapManager")

 public:
  static MapManager* Instance() { return Slot().Get(); }
  static void SetInstance(MapManager* instance) { Slot() = instance; }

  int currentMapIndex() const { return _currentMapIndex; }
  void SetCurrentMapIndex(int value) { _currentMapIndex = value; }
  const std::vector<std::shared_ptr<MapParameters>>& Maps() const { return _maps; }
  void SetMaps(std::vector<std::shared_ptr<MapParameters>> value) { _maps = std::move(value); }
  int CurrentMapSpinDrawIndex() const { return _currentMapSpinDrawIndex; }
  void SetCurrentMapSpinDrawIndex(int value) { _currentMapSpinDrawIndex = value; }
  const std::shared_ptr<MapParameters>& CurrentMap() const { return _currentMap; }
  void SetCurrentMap(std::shared_ptr<MapParameters> value) { _currentMap = std::move(value); }
  bool ToReset() const { return _toReset; }
  void SetToReset(bool value) { _toReset = value; }
  bool SkipMapSpin() const { return _skipMapSpin; }
  void SetSkipMapSpin(bool value) { _skipMapSpin = value; }
  ObjectPool* MapSpinPool() const { return _mapSpinPool.Get(); }
  int RespinGemCost() const { return 0; }

  void ApplyMap(int /*index*/) {}
  void SelectMap(int /*index*/) {}
  void PrepareMaps() {}
  // Answers false, like UnlockMap and IsMapUnlocked, so a caller sees each purchase as refused and
  // each map as locked.
  bool PurchaseMap(int /*index*/) { return false; }
  bool UnlockMap(int /*index*/) { return false; }
  bool IsMapUnlocked(int /*index*/) const { return false; }
  void MoveToNextMap() {}
  void ShowMaps() {}
  void HideMaps() {}
  // Gives null for each index, even one that is valid in Maps(), so callers must check the result.
  MapParameters* GetMap(int /*index*/) const { return nullptr; }
  // Stays 0 after SetMaps has filled the list; use Maps().size() for the stored number.
  int GetMapCount() const { return 0; }

 private:
  // A function-local static, so the header needs no separate definition and the slot exists before
  // its first use.
  static Engine::Ref<MapManager>& Slot() {
    static Engine::Ref<MapManager> instance;
    return instance;
  }

  int _currentMapIndex = 0;
  std::vector<std::shared_ptr<MapParameters>> _maps;
  int _currentMapSpinDrawIndex = 0;
  std::shared_ptr<MapParameters> _currentMap;
  bool _toReset = false;
  bool _skipMapSpin = false;
  Engine::Ref<ObjectPool> _mapSpinPool;
};

}  // namespace Game::Maps
