/*
 * Shows a long list with cell views only for the indices that overlap the viewport. ReloadData
 * copies the count and lengths from the data source, and LayoutContent turns them into cell starts
 * and the content's length. From then on a drag, a set position or an eased jump leads to
 * RefreshVisible, which pools the views that left and asks the source for those that entered. The
 * lengths stay cached, so changed data needs another ReloadData.
 */
#include "Platform/Engine/UI/Scroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

namespace Engine {

namespace {
// Turns NaN, infinite and negative lengths into 0, so that one bad value cannot spread through the
// running sum in LayoutContent.
float Length(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
}  // namespace

void Scroller::SetDataSource(IScrollerDataSource* source) {
  _dataSource = source;
  // A non-null source that leaves the weak reference empty is not a component; the scroller then
  // has no source and reloads as an empty list.
  if (source && !_dataSource) Log::Error("Scroller: the data source must be a component");
}

// Before SetUp has found the scroll rect only the field changes, and SetUp calls this again to
// pass it on. The content and the cells already placed keep their old anchors until the next
// ReloadData.
void Scroller::SetScrollDirection(ScrollDirection direction) {
  _direction = direction;
  if (ScrollRect* sr = _scrollRect.Get()) {
    sr->SetVertical(direction == ScrollDirection::Vertical);
    sr->SetHorizontal(direction == ScrollDirection::Horizontal);
  }
}

void Scroller::SetPadding(float start, float end) {
  _paddingStart = Length(start);
  _paddingEnd = Length(end);
}

void Scroller::SetUp() {
  // Awake, the accessors, ReloadData and JumpToDataIndex all come through here, so whichever runs
  // first does the work. Without this return each call would subscribe another handler.
  if (_scrollRect) return;
  ScrollRect* sr = GetComponent<ScrollRect>();
  if (!sr) sr = sceneObject().AddComponent<ScrollRect>();
  _scrollRect = sr;
  if (!sr->content()) sr->SetContent(RectTransform::Create("Content", &sr->viewport()));
  SetScrollDirection(_direction);
  _scrollToken = sr->onValueChanged().Subscribe([this](Vector2) { RefreshVisible(); });
}

ScrollRect& Scroller::scrollRect() {
  SetUp();
  return *_scrollRect.Get();
}

RectTransform& Scroller::content() { return *scrollRect().content(); }

RectTransform& Scroller::viewport() { return scrollRect().viewport(); }

float Scroller::viewportLength() {
  Rect r = viewport().rect();
  return _direction == ScrollDirection::Vertical ? r.height : r.width;
}

void Scroller::OnDestroy() {
  // The handler holds `this`, so it must not outlive the scroller; the scroll rect may already be
  // gone.
  if (ScrollRect* sr = _scrollRect.Get()) sr->onValueChanged().Unsubscribe(_scrollToken);
}

void Scroller::LayoutContent() {
  _positions.resize(_sizes.size());
  float at = _paddingStart;
  for (std::size_t i = 0; i < _sizes.size(); ++i) {
    _positions[i] = at;
    // Spacing goes between cells, not after the last. Lengths 100 and 50 with spacing 10 and
    // padding 5 at both ends start at 5 and 115, and the content is 170 long.
    at += _sizes[i] + (i + 1 < _sizes.size() ? _spacing : 0.0f);
  }
  float length = at + _paddingEnd;
  RectTransform& c = content();
  if (_direction == ScrollDirection::Vertical) {
    // Pinned to the top edge and stretched across the viewport, so the anchored y is 0 at the
    // start of the list and grows as the content moves up.
    c.SetAnchorMin({0.0f, 1.0f});
    c.SetAnchorMax({1.0f, 1.0f});
    c.SetPivot({0.5f, 1.0f});
    c.SetSizeDelta({0.0f, length});
  } else {
    c.SetAnchorMin({0.0f, 0.0f});
    c.SetAnchorMax({0.0f, 1.0f});
    c.SetPivot({0.0f, 0.5f});
    c.SetSizeDelta({length, 0.0f});
  }
}

float Scroller::scrollSize() {
  Rect r = content().rect();
  return std::max(0.0f, (_direction == ScrollDirection::Vertical ? r.height : r.width) - viewportLength());
}

float Scroller::scrollPosition() {
  Vector2 p = content().anchoredPosition();
  // Scrolling on moves vertical content up but horizontal content left, so the sign is flipped for
  // x to make both grow from 0.
  return _direction == ScrollDirection::Vertical ? p.y : -p.x;
}

void Scroller::SetScrollPosition(float position) {
  if (std::isnan(position)) return;
  position = Mathf::Clamp(position, 0.0f, scrollSize());
  RectTransform& c = content();
  Vector2 p = c.anchoredPosition();
  if (_direction == ScrollDirection::Vertical)
    p.y = position;
  else
    p.x = -position;
  c.SetAnchoredPosition(p);
  // Left-over inertia would carry the content away from the position just set.
  scrollRect().StopMovement();
  // Done here rather than left to the scroll rect's event, so the views match the new position on
  // return.
  RefreshVisible();
}

float Scroller::GetCellPosition(int dataIndex) const {
  // An index out of range gives 0, which is also the start of the first cell when there is no
  // padding.
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0.0f;
  return _positions[static_cast<std::size_t>(dataIndex)];
}

void Scroller::ReloadData(float scrollPositionFactor) {
  SetUp();
  // All views go back to the pool, even for indices that stay in view, because the data behind an
  // index may have changed.
  for (auto& [index, ref] : _active)
    if (ScrollerCellView* cell = ref.Get()) Recycle(*cell);
  _active.clear();
  _sizes.clear();
  IScrollerDataSource* source = _dataSource.Get();
  if (!source) Log::Error("Scroller '" + name() + "': ReloadData without a data source");
  int count = source ? std::max(source->GetNumberOfCells(*this), 0) : 0;
  for (int i = 0; i < count; ++i) _sizes.push_back(Length(source->GetCellViewSize(*this, i)));
  LayoutContent();
  // Needs LayoutContent first: scrollSize() reads the content's new length.
  SetScrollPosition(Mathf::Clamp01(scrollPositionFactor) * scrollSize());
}

ScrollerCellView* Scroller::GetCellView(const ScrollerCellView& prefab) {
  const TemplateEntry* entry = prefab.sceneObject().sourceTemplate();
  // The pool holds weak references; destroyed views are dropped first because the search below
  // dereferences each entry.
  std::erase_if(_pool, [](const Ref<ScrollerCellView>& ref) { return !ref; });
  auto it = std::find_if(_pool.begin(), _pool.end(),
                         [&](const Ref<ScrollerCellView>& ref) { return ref->sceneObject().sourceTemplate() == entry; });
  if (it != _pool.end()) {
    ScrollerCellView* cell = it->Get();
    _pool.erase(it);
    cell->sceneObject().SetActive(true);
    return cell;
  }
  ScrollerCellView* cell = Instantiate(&prefab, &content(), false);
  if (cell) cell->sceneObject().SetActive(true);
  return cell;
}

// Does not touch _active; the callers remove the entry themselves, as they are iterating over it.
void Scroller::Recycle(ScrollerCellView& cell) {
  cell._dataIndex = -1;
  cell.sceneObject().SetActive(false);
  _pool.emplace_back(&cell);
}

void Scroller::Place(ScrollerCellView& cell, int dataIndex) {
  RectTransform& rt = RectTransform::Of(cell.sceneObject());
  if (rt.parent() != &content()) rt.SetParent(&content(), false);
  const auto i = static_cast<std::size_t>(dataIndex);
  if (_direction == ScrollDirection::Vertical) {
    rt.SetAnchorMin({0.0f, 1.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({0.0f, _sizes[i]});
    // y points up, so a cell starting at 115 sits at -115.
    rt.SetAnchoredPosition({0.0f, -_positions[i]});
  } else {
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    rt.SetPivot({0.0f, 0.5f});
    rt.SetSizeDelta({_sizes[i], 0.0f});
    rt.SetAnchoredPosition({_positions[i], 0.0f});
  }
  cell._dataIndex = dataIndex;
  if (!cell.sceneObject().activeSelf()) cell.sceneObject().SetActive(true);
}

void Scroller::RefreshVisible() {
  // The data source runs inside this method and may move the scroller; a nested refresh would
  // change _active during the pass.
  if (_refreshing || !_scrollRect) return;
  _refreshing = true;
  const float start = scrollPosition(), end = start + viewportLength();
  const int n = NumberOfCells();
  // Cells overlapping the view: positions grow with the index.
  int first = 0;
  while (first < n && _positions[first] + _sizes[first] <= start) ++first;
  // `last` is one past the final visible cell, and touching an edge does not count as overlap.
  // With cells of 100 at 0, 100 and 200 and a view of 150 scrolled to 100, `first` is 1 and `last`
  // is 3.
  int last = first;
  while (last < n && _positions[last] < end) ++last;

  // Leaving views are pooled before new ones are fetched, so the same pass can reuse them. Entries
  // whose view was destroyed go too and are fetched again below.
  for (auto it = _active.begin(); it != _active.end();) {
    ScrollerCellView* cell = it->second.Get();
    if (cell && it->first >= first && it->first < last) {
      ++it;
      continue;
    }
    if (cell) Recycle(*cell);
    it = _active.erase(it);
  }
  IScrollerDataSource* source = _dataSource.Get();
  for (int i = first; source && i < last; ++i) {
    if (_active.contains(i)) continue;
    ScrollerCellView* cell = source->GetCellView(*this, i);
    if (!cell) {
      Log::Error("Scroller '" + name() + "': no cell view for data index " + std::to_string(i));
      // The index stays out of _active, so the next refresh asks for it again.
      continue;
    }
    Place(*cell, i);
    _active[i] = cell;
  }
  _refreshing = false;
}

void Scroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, Ease ease, float duration,
                               std::function<void()> onComplete) {
  SetUp();
  _jump.Kill();
  float target = 0.0f;
  if (int n = NumberOfCells(); n > 0) {
    const auto i = static_cast<std::size_t>(std::clamp(dataIndex, 0, n - 1));
    // A cell at 300 of length 100 in a view of 200, with both offsets 0.5, gives 300 + 50 - 100 =
    // 250, which centres it.
    target = _positions[i] + cellOffset * _sizes[i] - scrollerOffset * viewportLength();
  }
  target = Mathf::Clamp(target, 0.0f, scrollSize());
  // Written as a negation so that a NaN duration also jumps at once.
  if (!(duration > 0.0f)) {
    SetScrollPosition(target);
    if (onComplete) onComplete();
    return;
  }
  _jump = Tweens::To([this] { return scrollPosition(); }, [this](float p) { SetScrollPosition(p); }, target, duration, this)
              .SetEase(ease)
              .SetUpdate(true);
  if (onComplete) _jump.OnComplete(std::move(onComplete));
}

// A running jump would keep pulling the content away from the finger.
void Scroller::OnBeginDrag(PointerEventData&) { _jump.Kill(); }

ScrollerCellView* Scroller::GetCellViewAtDataIndex(int dataIndex) const {
  auto it = _active.find(dataIndex);
  return it == _active.end() ? nullptr : it->second.Get();
}

std::vector<ScrollerCellView*> Scroller::activeCellViews() const {
  std::vector<ScrollerCellView*> out;
  for (const auto& [index, ref] : _active)
    if (ScrollerCellView* cell = ref.Get()) out.push_back(cell);
  return out;
}

}  // namespace Engine
