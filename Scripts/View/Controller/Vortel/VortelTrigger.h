// The swallow trigger of a vortel: a prop's collider on the exit layer that enters or stays in it
// while the vortel is big enough moves onto the vortel's enter layer, so it drops through the
// ground into the vortel's opening; a collider leaving it goes back to the exit layer.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Physics/Collider.h"

namespace Game {

class Vortel;

class VortelTrigger : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.VortelTrigger")

 public:
  struct EditorReferences {
    // Nothing reads it.
    std::string targetTag = "Target";
    // Layer names, turned into numbers when the object wakes.
    std::string layerOnEnter = "VortelEnterLayer";
    std::string layerOnExit = "VortelExitLayer";
  };

  // Nothing raises it.
  Engine::Event<>& OnDisableAutoRun() { return _onDisableAutoRun; }

  EditorReferences references;

  void SetLayerOnEnter(int layer);
  // The vortel's level: props that need more stay on the ground.
  void SetMinimumSize(int size) { _currentSize = size; }
  bool IsVortelCorked() const;

  int layerOnEnter() const { return _layerOnEnter; }
  int layerOnExit() const { return _layerOnExit; }
  int currentSize() const { return _currentSize; }
  Vortel* vortel() const { return _vortel.Get(); }

 protected:
  void Awake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  void TakeIn(Engine::Collider& other);

  Engine::Event<> _onDisableAutoRun;
  int _layerOnEnter = 0;
  int _layerOnExit = 0;
  int _currentSize = 0;
  Engine::Ref<Vortel> _vortel;
  Engine::Ref<Engine::CapsuleCollider> _capsuleCollider;
};

}  // namespace Game
