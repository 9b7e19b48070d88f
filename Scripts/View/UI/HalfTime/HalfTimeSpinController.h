// The half-time prize strip: five cells across the screen over the prize table laid out three
// times in a row, so that any prize can be brought to the middle cell with rows on both sides.
// The popup around it draws the prize and asks for the jump; the strip animates on real time,
// since the match is paused while it spins.
#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/Scroller.h"
#include "Scripts/View/Config/SpinItemConfig.h"
#include "Scripts/View/UI/HalfTime/SpinItemCellView.h"

namespace Game {

class HalfTimeSpinController : public Engine::Behaviour, public Engine::IScrollerDataSource {
  ENGINE_COMPONENT("Game.HalfTimeSpinController")

 public:
  static constexpr int CELL_AMOUNT = 5;
  // Seconds of the debug keys' jumps.
  static constexpr float kDebugJumpTime = 1.0f;

  // The width of one cell: a fifth of the UI root, rounded down; computed when the strip wakes.
  int CELL_SIZE = 0;

  // Set by the template.
  Engine::Ref<Engine::Scroller> hScroller;
  // A cell on a registered template's prototype, so that the scroller's pool can copy it.
  Engine::Ref<SpinItemCellView> cellViewPrefab;
  Engine::Ref<Engine::SceneObject> rayVfx;
  Engine::Ref<Engine::ParticleSystem> confettiVfx;

  // The strip's rows: the prize table three times.
  const std::vector<SpinItemData>& data() const { return _data; }

  // Eases the strip (out-sine, real time) until row `jumpDataIndex` sits at its leading edge.
  // When it arrives after a time above 0 the ray shows; the callback, when given, runs last.
  void Jump(int jumpDataIndex, float tweenTime, std::function<void()> callback);

  int GetNumberOfCells(Engine::Scroller& scroller) override;
  float GetCellViewSize(Engine::Scroller& scroller, int dataIndex) override;
  // A pooled copy of the cell template, named "Cell {i}" and showing row i.
  Engine::ScrollerCellView* GetCellView(Engine::Scroller& scroller, int dataIndex) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<SpinItemData> _data;
  Engine::RoutineHandle _coroutineConfettiVfx;
  // Dropped to 0 shortly after the first enable; kept for the strip's timing, read by nothing.
  float _delay = 0.1f;
  bool _enabledOnce = false;
};

}  // namespace Game
