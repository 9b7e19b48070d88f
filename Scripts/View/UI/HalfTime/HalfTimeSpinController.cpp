/*
 * Feeds a horizontal scroller with prize cells and moves it to a chosen one. Awake fixes the cell
 * width from the UI root and fills `_data` with the prize table three times over; the scroller
 * then asks this class for the count, the width and each cell. Jump scrolls to an index in that
 * repeated list, lights the ray effect after an animated move and runs the caller's callback at
 * the end.
 */
#include "Scripts/View/UI/HalfTime/HalfTimeSpinController.h"

#include <cmath>
#include <string>
#include <utility>

#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Scripts/View/UI/HalfTime/HalfTimeInertTypes.h"
#include "UtilityFramework/UI/UIManager.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

namespace Game {

namespace {

// A width that is not a positive finite number gives cells of size 0 rather than an undefined
// conversion.
int CellSizeOf(float width) {
  // Rounding down keeps the cells within the root's width: with a CELL_AMOUNT of 5, a width of
  // 1082 gives 216, and five cells take 1080. The upper bound keeps the result within an int.
  const float size = std::floor(width / static_cast<float>(HalfTimeSpinController::CELL_AMOUNT));
  return std::isfinite(size) && size > 0.0f && size < 1.0e9f ? static_cast<int>(size) : 0;
}

}  // namespace

void HalfTimeSpinController::Awake() {
  Engine::RectTransform* root = UIManager::uiRectTransform();
  if (!root) Engine::Log::Error("HalfTimeSpinController: no UI root to measure the cells against");
  CELL_SIZE = root ? CellSizeOf(root->rect().width) : 0;

  Engine::Scroller* scroller = hScroller.Get();
  if (scroller)
    scroller->SetDataSource(this);
  else
    Engine::Log::Error("HalfTimeSpinController: no scroller");

  if (const SpinItemConfig* config = SpinItemConfig::E()) {
    // With a table of 8 prizes this makes 24 cells, and cells 3, 11 and 19 show the same prize.
    // Indices given to Jump count these cells.
    for (int copy = 0; copy < 3; ++copy) _data.insert(_data.end(), config->data.begin(), config->data.end());
  } else {
    Engine::Log::Error("HalfTimeSpinController: no prize table");
  }
  // The scroller lays its cells out only when asked to.
  if (scroller) scroller->ReloadData();
}

void HalfTimeSpinController::OnEnable() {
  // Later enables leave `_delay` alone.
  if (_enabledOnce) return;
  _enabledOnce = true;
  BehaviourExtension::InvokeDelayFrame(this, 1, [this] { _delay = 0.0f; });
}

void HalfTimeSpinController::OnDisable() {
  // A finished jump leaves the ray on, so it is put out here before the strip is enabled again.
  if (Engine::SceneObject* ray = rayVfx.Get()) ray->SetActive(false);
}

void HalfTimeSpinController::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Q)) Jump(3, kDebugJumpTime, {});
  if (Engine::Input::GetKeyDown(Engine::KeyCode::W)) Jump(0, kDebugJumpTime, {});
}

void HalfTimeSpinController::Jump(int jumpDataIndex, float tweenTime, std::function<void()> callback) {
  Engine::Scroller* scroller = hScroller.Get();
  if (!scroller) {
    Engine::Log::Error("HalfTimeSpinController: no scroller to jump");
    return;
  }
  Engine::Ref<HalfTimeSpinController> self(this);
  // The callback also runs after an instant jump: it hands out the prize, which must not be lost.
  scroller->JumpToDataIndex(jumpDataIndex, 0.0f, 0.0f, Engine::Ease::OutSine, tweenTime,
                            [self, showRay = tweenTime > 0.0f, callback = std::move(callback)] {
                              // The strip may be gone when the jump ends, so the ray is reached
                              // through the Ref. A tween time of 0 moves without lighting it.
                              if (HalfTimeSpinController* strip = self.Get(); strip && showRay)
                                if (Engine::SceneObject* ray = strip->rayVfx.Get()) ray->SetActive(true);
                              // Outside the check on the strip, so it runs even when the strip no
                              // longer exists; an empty callback, as the debug keys pass, is
                              // skipped.
                              if (callback) callback();
                            });
}

int HalfTimeSpinController::GetNumberOfCells(Engine::Scroller&) { return static_cast<int>(_data.size()); }

float HalfTimeSpinController::GetCellViewSize(Engine::Scroller&, int) { return static_cast<float>(CELL_SIZE); }

Engine::ScrollerCellView* HalfTimeSpinController::GetCellView(Engine::Scroller& scroller, int dataIndex) {
  const SpinItemCellView* prefab = cellViewPrefab.Get();
  // Without a prefab, or with an index outside the repeated list, the scroller gets no cell.
  if (!prefab || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
  auto* cell = dynamic_cast<SpinItemCellView*>(scroller.GetCellView(*prefab));
  if (!cell) return nullptr;
  // Name and prize are set on every request, so the cell matches its index whatever it held
  // before.
  cell->sceneObject().SetName("Cell " + std::to_string(dataIndex));
  cell->SetData(_data[static_cast<std::size_t>(dataIndex)]);
  return cell;
}

}  // namespace Game
