// The behaviour on a home-screen diorama model: it sways the model back and forth on real time
// while enabled, and greys its renderers out (or back) at once or one after another.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Scripts/View/Controller/Map/MiniDioramaGreyedException.h"

namespace Game {

class DioramaRoad3DDisplay : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.DioramaRoad3DDisplay")

 public:
  // A renderer and the materials it shows when not greyed.
  struct RendererInfos {
    Engine::Ref<Engine::Renderer> m_Renderer;
    std::vector<std::shared_ptr<Engine::Material>> m_SharedMaterials;
  };

  // The local rotation the sway turns to and back from, and how long one way takes.
  static constexpr Engine::Vector3 kSwayEuler{-31.5f, 10.0f, 0.0f};
  static constexpr float kSwayDuration = 5.0f;

  // Seconds between two renderers when greying out step by step.
  float m_AnimationDeltaTime = 0.05f;
  std::shared_ptr<Engine::Material> m_GreyMat;
  std::vector<RendererInfos> m_RendererInfos;
  std::vector<Engine::Ref<MiniDioramaGreyedException>> m_Exceptions;

  Engine::Canvas* canvas() const { return m_Canvas.Get(); }
  const Engine::Sequence& rotateSequence() const { return _rotateSequence; }

  // Enables or disables the canvas taken when the object woke, if any.
  void ShowCanvas(bool show);
  // Applies SetRendererGreyStatus to a copy of the renderer list, when `animate` one entry every
  // m_AnimationDeltaTime seconds, then runs onComplete (at once for an empty list).
  void SetGreyedOut(bool grey, bool animate, std::function<void()> onComplete);
  // Gives the renderer a new material array of its current length: every slot the grey material
  // when `grey`, else the matching slot of the saved materials. Nothing without infos or renderer.
  void SetRendererGreyStatus(bool grey, const RendererInfos* infos);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Routine CRGreyOut(DioramaRoad3DDisplay* self, bool grey, std::vector<RendererInfos> infos,
                                   std::function<void()> onComplete);

  Engine::Ref<Engine::Canvas> m_Canvas;
  Engine::RoutineHandle m_GreyCoroutine;
  Engine::Sequence _rotateSequence;
};

}  // namespace Game
