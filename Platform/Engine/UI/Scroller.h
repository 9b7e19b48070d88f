// A list view over a scroll rect that makes only the rows in view: its data source tells how many
// cells there are, how long each is along the scroll direction and which cell view shows a data
// index. Cell views leaving the view go back to a pool (deactivated) and are handed out again by
// GetCellView for views of the same template. Positions run from 0 (the first cell at the start
// of the view) to scrollSize().
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/PointerEventData.h"

namespace Engine {

class RectTransform;
class ScrollRect;
class Scroller;

// The base of the views a scroller lays out; made from a template so that the pool can copy it.
class ScrollerCellView : public Behaviour {
  ENGINE_COMPONENT("Engine.ScrollerCellView")

 public:
  // The data index shown, or -1 while pooled.
  int dataIndex() const { return _dataIndex; }

 private:
  friend class Scroller;
  int _dataIndex = -1;
};

class IScrollerDataSource {
 public:
  virtual ~IScrollerDataSource() = default;
  virtual int GetNumberOfCells(Scroller& scroller) = 0;
  // Length along the scroll direction, in canvas units.
  virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
  // A view for the index, set up to show it (typically from scroller.GetCellView(prefab)).
  virtual ScrollerCellView* GetCellView(Scroller& scroller, int dataIndex) = 0;
};

class Scroller : public Behaviour, public IBeginDragHandler {
  ENGINE_COMPONENT("Engine.Scroller")

 public:
  enum class ScrollDirection { Vertical, Horizontal };

  // A component (usually a behaviour) implementing the interface; held weakly.
  IScrollerDataSource* dataSource() const { return _dataSource.Get(); }
  void SetDataSource(IScrollerDataSource* source);
  ScrollDirection scrollDirection() const { return _direction; }
  void SetScrollDirection(ScrollDirection direction);
  // Between neighbouring cells. Spacing and padding take effect at the next ReloadData.
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  float paddingStart() const { return _paddingStart; }
  float paddingEnd() const { return _paddingEnd; }
  void SetPadding(float start, float end);

  // The scroll rect on the object (added when missing), and its content (made when missing).
  ScrollRect& scrollRect();
  RectTransform& content();

  // Reads the data source again and lays the cells out from scratch, at the given share of the
  // scroll size (0: the start).
  void ReloadData(float scrollPositionFactor = 0.0f);
  // A pooled view made from the same template as `prefab`, or a new copy of it, active under the
  // content.
  ScrollerCellView* GetCellView(const ScrollerCellView& prefab);

  // Scrolls so that the point `cellOffset` (0..1 along the cell) of the cell at the data index
  // lies at `scrollerOffset` (0..1 along the view), clamped to the scroll range. With a duration
  // the scroll is eased on unscaled time and `onComplete` runs when it arrives; a jump, or a drag,
  // that comes first cancels it without completing it.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, Ease ease = Ease::Linear,
                       float duration = 0.0f, std::function<void()> onComplete = {});

  float scrollPosition();
  void SetScrollPosition(float position);
  // How far the content can scroll: its length beyond the view's.
  float scrollSize();
  int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
  // Where the cell starts, from the content's start.
  float GetCellPosition(int dataIndex) const;
  // The view showing the index, or null when it is out of view.
  ScrollerCellView* GetCellViewAtDataIndex(int dataIndex) const;
  // The views in view, by data index.
  std::vector<ScrollerCellView*> activeCellViews() const;

  void OnBeginDrag(PointerEventData& eventData) override;

 protected:
  void Awake() override { SetUp(); }
  void OnDestroy() override;

 private:
  void SetUp();
  RectTransform& viewport();
  float viewportLength();
  void LayoutContent();
  void Recycle(ScrollerCellView& cell);
  void RefreshVisible();
  void Place(ScrollerCellView& cell, int dataIndex);

  Ref<IScrollerDataSource> _dataSource;
  ScrollDirection _direction = ScrollDirection::Vertical;
  float _spacing = 0.0f;
  float _paddingStart = 0.0f;
  float _paddingEnd = 0.0f;
  Ref<ScrollRect> _scrollRect;
  EventToken _scrollToken = 0;
  std::vector<float> _sizes;
  std::vector<float> _positions;  // cell starts
  std::map<int, Ref<ScrollerCellView>> _active;
  std::vector<Ref<ScrollerCellView>> _pool;
  Tween _jump;
  bool _refreshing = false;
};

}  // namespace Engine
