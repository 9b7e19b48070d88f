/*
 * Builds the mesh of a partly filled nine-sliced sprite, tests the pointer against that same mesh,
 * and tracks graphics whose sprite has no texture yet. Setters store a value and mark the vertices
 * dirty; OnPopulateMesh later turns the settings into at most nine quads, which AddQuad cuts at
 * the fill edge. Sprite changes, enabling and disabling also run UpdateWaiting, which keeps
 * _waitingForAtlas in step with the runtime's shared list. OnAtlasRegistered takes graphics off
 * that list once an atlas can supply their sprite.
 */
#include "UtilityFramework/Graphics/SlicedFilledImage.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Platform/Engine/Rendering/SpriteAtlas.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

using Engine::Color32;
using Engine::Rect;
using Engine::Sprite;
using Engine::Vector2;
using Engine::Vector4;
using Engine::VertexHelper;

// The graphics of one runtime that wait for their sprite's atlas, and the subscription through
// which they hear of new atlases (made when the first one starts waiting).
struct SlicedFilledImage::Waiting final : Engine::RuntimeModule {
  explicit Waiting(Engine::Runtime&) {}
  std::vector<Engine::Ref<SlicedFilledImage>> images;
  Engine::Event<const Engine::SpriteAtlas&>::Subscription listening;
};

namespace {

constexpr float kDefaultPixelsPerUnit = 100.0f;
// Below this nothing is drawn.
constexpr float kMinimumFill = 0.001f;

// Negative, infinite and NaN sides count as 0, so the slice arithmetic works on finite sizes only.
float Side(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
// (start, end) sides of a (left, bottom, right, top) vector along an axis.
float StartSide(const Vector4& v, int axis) { return Side(axis == 0 ? v.x : v.y); }
float EndSide(const Vector4& v, int axis) { return Side(axis == 0 ? v.z : v.w); }

}  // namespace

SlicedFilledImage& SlicedFilledImage::operator=(const SlicedFilledImage& other) {
  if (this == &other) return *this;
  Graphic::operator=(other);
  _sprite = other._sprite;
  _overrideSprite = other._overrideSprite;
  _fillDirection = other._fillDirection;
  _fillAmount = other._fillAmount;
  _fillCenter = other._fillCenter;
  _preserveBorder = other._preserveBorder;
  _pixelsPerUnitMultiplier = other._pixelsPerUnitMultiplier;
  _alphaHitTestMinimumThreshold = other._alphaHitTestMinimumThreshold;
  SetVerticesDirty();
  // _waitingForAtlas is deliberately not among the copied fields: it records whether this object
  // is in the list. Copied as true, it would make UpdateWaiting return early and the graphic would
  // never join.
  UpdateWaiting();
  return *this;
}

void SlicedFilledImage::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (_sprite == sprite) return;
  _sprite = std::move(sprite);
  SetVerticesDirty();
  // The new sprite may have a texture where the old had none, or the reverse. While an override is
  // set the active sprite is unchanged, and so is the waiting state.
  UpdateWaiting();
}

void SlicedFilledImage::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (_overrideSprite == sprite) return;
  _overrideSprite = std::move(sprite);
  SetVerticesDirty();
  UpdateWaiting();
}

void SlicedFilledImage::SetFillDirection(FillDirection direction) {
  if (_fillDirection == direction) return;
  _fillDirection = direction;
  SetVerticesDirty();
}

void SlicedFilledImage::SetFillAmount(float amount) {
  // NaN equals nothing, so it would pass the equality test below on every call.
  if (std::isnan(amount)) return;
  amount = Engine::Mathf::Clamp01(amount);
  // Compared after clamping, so setting 1.5 on a full image causes no rebuild.
  if (_fillAmount == amount) return;
  _fillAmount = amount;
  SetVerticesDirty();
}

void SlicedFilledImage::SetFillCenter(bool fill) {
  if (_fillCenter == fill) return;
  _fillCenter = fill;
  SetVerticesDirty();
}

void SlicedFilledImage::SetPreserveBorder(bool preserve) {
  if (_preserveBorder == preserve) return;
  _preserveBorder = preserve;
  SetVerticesDirty();
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float multiplier) {
  // Border sizes are divided by pixelsPerUnit(), which a multiplier of 0 would make 0.
  if (!std::isfinite(multiplier) || !(multiplier > 0.0f) || _pixelsPerUnitMultiplier == multiplier) return;
  _pixelsPerUnitMultiplier = multiplier;
  SetVerticesDirty();
}

float SlicedFilledImage::pixelsPerUnit() const {
  const float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : kDefaultPixelsPerUnit;
  const Engine::Canvas* c = canvas();
  const float reference = c && c->referencePixelsPerUnit() > 0.0f ? c->referencePixelsPerUnit() : kDefaultPixelsPerUnit;
  // A sprite of 200 pixels per unit with multiplier 1 and reference 100 gives 2, so a 20-pixel
  // border is drawn 10 units wide.
  return spritePixelsPerUnit * _pixelsPerUnitMultiplier / reference;
}

float SlicedFilledImage::preferredWidth() const {
  const Sprite* sprite = activeSprite().get();
  // The borders alone set the preferred width, the least at which they need not shrink to fit: two
  // of 20 pixels at 2 pixels per unit ask for 20 units.
  return sprite ? (StartSide(sprite->border(), 0) + EndSide(sprite->border(), 0)) / pixelsPerUnit() : 0.0f;
}

float SlicedFilledImage::preferredHeight() const {
  const Sprite* sprite = activeSprite().get();
  return sprite ? (StartSide(sprite->border(), 1) + EndSide(sprite->border(), 1)) / pixelsPerUnit() : 0.0f;
}

// ---------------------------------------------------------------- mesh

void SlicedFilledImage::AddQuad(VertexHelper& vh, Color32 color, const float (&xs)[2], const float (&ys)[2],
                                const float (&us)[2], const float (&vs)[2], float fill) const {
  // Works on copies, as the cut moves an edge. Position and texture coordinate move by the same
  // fraction, so the image is cropped, not squeezed: filling x 10 to 30 rightwards by 0.25 ends it
  // at 15.
  float x[2] = {xs[0], xs[1]}, y[2] = {ys[0], ys[1]}, u[2] = {us[0], us[1]}, v[2] = {vs[0], vs[1]};
  // A partly filled quad is cut on the side the fill grows towards, its texture with it.
  if (fill < 1.0f) switch (_fillDirection) {
      case FillDirection::Right:
        x[1] = x[0] + (x[1] - x[0]) * fill;
        u[1] = u[0] + (u[1] - u[0]) * fill;
        break;
      case FillDirection::Left:
        x[0] = x[1] - (x[1] - x[0]) * fill;
        u[0] = u[1] - (u[1] - u[0]) * fill;
        break;
      case FillDirection::Up:
        y[1] = y[0] + (y[1] - y[0]) * fill;
        v[1] = v[0] + (v[1] - v[0]) * fill;
        break;
      case FillDirection::Down:
        y[0] = y[1] - (y[1] - y[0]) * fill;
        v[0] = v[1] - (v[1] - v[0]) * fill;
        break;
    }
  // The corner order matters: IsRaycastLocationValid reads vertices in fours and takes the first
  // as the low corner and the third as the high one.
  vh.AddQuad({{x[0], y[0], 0.0f}, color, {u[0], v[0]}}, {{x[0], y[1], 0.0f}, color, {u[0], v[1]}},
             {{x[1], y[1], 0.0f}, color, {u[1], v[1]}}, {{x[1], y[0], 0.0f}, color, {u[1], v[0]}});
}

void SlicedFilledImage::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  // The helper is already cleared, so returning here leaves an empty mesh.
  if (_fillAmount < kMinimumFill) return;
  const Rect r = GetPixelAdjustedRect();
  const Color32 colour = Color32::FromColor(color());
  const Sprite* sprite = activeSprite().get();
  const float fill = _fillAmount;

  const Vector4 outer = sprite ? sprite->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
  const Vector4 border = sprite ? sprite->border() : Vector4{};
  const Vector4 padding = sprite ? sprite->padding() : Vector4{};
  const bool bordered = StartSide(border, 0) > 0.0f || StartSide(border, 1) > 0.0f || EndSide(border, 0) > 0.0f ||
                        EndSide(border, 1) > 0.0f;

  if (!bordered) {
    // One quad over the sprite without its padding, as fractions of its whole pixel size (the
    // whole rectangle without a sprite).
    const float sw = sprite ? static_cast<float>(Engine::Mathf::RoundToInt(sprite->rect().width)) : 0.0f;
    const float sh = sprite ? static_cast<float>(Engine::Mathf::RoundToInt(sprite->rect().height)) : 0.0f;
    // With a sprite 100 pixels wide, padding of 10 left and 20 right, and a rectangle 200 wide,
    // the quad spans 20 to 160 from the left edge.
    const float x[2] = {r.x + r.width * (sw > 0.0f ? padding.x / sw : 0.0f),
                        r.x + r.width * (sw > 0.0f ? (sw - padding.z) / sw : 1.0f)};
    const float y[2] = {r.y + r.height * (sh > 0.0f ? padding.y / sh : 0.0f),
                        r.y + r.height * (sh > 0.0f ? (sh - padding.w) / sh : 1.0f)};
    AddQuad(vh, colour, x, y, {outer.x, outer.z}, {outer.y, outer.w}, fill);
    return;
  }

  // A missing sprite has no borders and has already returned above, so the pointer is valid from
  // here on.
  const Vector4 inner = sprite->innerUV();
  const float ppu = pixelsPerUnit();
  const Rect original = rectTransform().rect();
  const Vector2 size = r.size();
  float lines[2][4];
  float adjusted[2][2];  // (start, end) borders per axis
  for (int a = 0; a < 2; ++a) {
    // Borders in canvas units, scaled as the adjusted rectangle is, and shrunk to fit it.
    float s = StartSide(border, a) / ppu, e = EndSide(border, a) / ppu;
    // The pixel-adjusted size can differ from the raw one, and the borders follow that ratio; a
    // raw size of 0 would divide by zero.
    if (original.size()[a] != 0.0f) {
      const float ratio = size[a] / original.size()[a];
      s *= ratio;
      e *= ratio;
    }
    // Borders of 20 and 20 in a size of 30 are scaled by 0.75 to 15 each, leaving a centre of no
    // width instead of overlapping slices.
    if (size[a] < s + e && s + e != 0.0f) {
      const float ratio = size[a] / (s + e);
      s *= ratio;
      e *= ratio;
    }
    adjusted[a][0] = s;
    adjusted[a][1] = e;
    // Four cut positions per axis, still measured from the rectangle's low corner: sprite start,
    // end of the first border, start of the second border, sprite end.
    lines[a][0] = StartSide(padding, a) / ppu;
    lines[a][1] = s;
    lines[a][2] = size[a] - e;
    lines[a][3] = size[a] - EndSide(padding, a) / ppu;
  }

  const bool horizontal = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Left;
  const bool forward = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Up;
  const int axis = horizontal ? 0 : 1;
  const float padStart = StartSide(padding, axis) / ppu, padEnd = EndSide(padding, axis) / ppu;
  if (_preserveBorder) {
    // The whole grid is fitted into the filled part. Where the two borders do not fit there, the
    // centre collapses: the border the fill starts from keeps its size, the other takes the rest.
    float* line = lines[axis];
    const float s = adjusted[axis][0], e = adjusted[axis][1];
    if (forward) {
      line[3] = size[axis] * fill - padEnd;
      if (s + e <= line[3] - line[0])
        line[2] = size[axis] * fill - e;
      else
        line[1] = line[2] = s;
    } else {
      // The mirror case keeps the far end fixed and moves the start: the same numbers at fill 0.5
      // shift by 50 and give 50, 60, 90, 100.
      const float shift = size[axis] * (1.0f - fill);
      line[0] = padStart + shift;
      if (s + e <= line[3] - line[0])
        line[1] = s + shift;
      else
        line[1] = line[2] = size[axis] - e;
    }
  }
  // Moved to the rectangle's own coordinates only now, because the fitting above measures from 0.
  for (float& x : lines[0]) x += r.x;
  for (float& y : lines[1]) y += r.y;
  const float uvs[2][4] = {{outer.x, inner.x, inner.z, outer.z}, {outer.y, inner.y, inner.w, outer.w}};

  // Fill fractions are measured over the drawn length, without padding, so transparent margins use
  // up none of the fill.
  const float start = r.position()[axis] + padStart;
  const float length = size[axis] - padStart - padEnd;
  const float k = length > 0.0f ? 1.0f / length : 1.0f;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (!_fillCenter && i == 1 && j == 1) continue;
      const float* line = lines[axis];
      const int n = horizontal ? i : j;
      // s and e are where the slice begins and ends along the fill, as fractions of the drawn
      // length. Filling leftwards over 100 units, a slice from 60 to 90 has s = 0.1 and e = 0.4;
      // fill 0.25 then covers half of it, from 75 to 90.
      const float s = forward ? k * (line[n] - start) : 1.0f - k * (line[n + 1] - start);
      const float e = forward ? k * (line[n + 1] - start) : 1.0f - k * (line[n] - start);
      // Skips slices the fill has not reached. This also drops the far border when the preserved
      // grid is shorter than the near one, where its two lines would be in reverse order.
      if (!(s < fill)) continue;
      // The fraction exceeds 1 for slices the fill has passed, which AddQuad leaves whole; a slice
      // of no length gets 1 to avoid dividing by zero.
      AddQuad(vh, colour, {lines[0][i], lines[0][i + 1]}, {lines[1][j], lines[1][j + 1]}, {uvs[0][i], uvs[0][i + 1]},
              {uvs[1][j], uvs[1][j + 1]}, e > s ? (fill - s) / (e - s) : 1.0f);
    }
}

// ---------------------------------------------------------------- pointer test

bool SlicedFilledImage::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* eventCamera) const {
  // The threshold limits are settled first, so the default of 0 never builds a mesh or reads the
  // texture.
  if (_alphaHitTestMinimumThreshold <= 0.0f) return true;
  if (_alphaHitTestMinimumThreshold > 1.0f) return false;
  const Sprite* sprite = activeSprite().get();
  if (!sprite || !sprite->texture()) return true;
  Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                        local))
    return false;
  // Builds the mesh anew for each test that gets this far, so the pointer meets the same cuts,
  // borders and texture coordinates as the drawing.
  VertexHelper drawn;
  OnPopulateMesh(drawn);
  const auto& v = drawn.vertices();
  // Quads are (x0, y0), (x0, y1), (x1, y1), (x1, y0).
  for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
    const Engine::UIVertex &low = v[q], &high = v[q + 2];
    const float x0 = low.position.x, x1 = high.position.x;
    const float y0 = low.position.y, y1 = high.position.y;
    // Collapsed quads are passed over before the division by their width and height below.
    if (!(x1 > x0) || !(y1 > y0) || local.x < x0 || local.x > x1 || local.y < y0 || local.y > y1) continue;
    const float tx = (local.x - x0) / (x1 - x0), ty = (local.y - y0) / (y1 - y0);
    const float u = Engine::Mathf::LerpUnclamped(low.uv0.x, high.uv0.x, tx);
    const float w = Engine::Mathf::LerpUnclamped(low.uv0.y, high.uv0.y, ty);
    // The first quad containing the point decides, also on an edge shared by two slices.
    return sprite->texture()->GetPixelBilinear(u, w).a >= _alphaHitTestMinimumThreshold;
  }
  return false;
}

// ---------------------------------------------------------------- waiting for an atlas

void SlicedFilledImage::OnEnable() { UpdateWaiting(); }

// To leave the list here, isActiveAndEnabled() must already be false when this runs.
void SlicedFilledImage::OnDisable() { UpdateWaiting(); }

void SlicedFilledImage::UpdateWaiting() {
  const Sprite* sprite = activeSprite().get();
  const bool wait = isActiveAndEnabled() && sprite && !sprite->texture();
  // Acting only on a change keeps each graphic in the list at most once and spares the module
  // lookup otherwise.
  if (wait == _waitingForAtlas) return;
  Waiting& waiting = Engine::Runtime::Current().Module<Waiting>();
  _waitingForAtlas = wait;
  if (!wait) {
    std::erase(waiting.images, this);
    return;
  }
  waiting.images.emplace_back(this);
  // One subscription serves the whole list, and it is kept when the list runs empty, so later
  // waiters reuse it.
  if (!waiting.listening.Active())
    waiting.listening = Engine::SpriteAtlasManager::atlasRegistered().Scoped(&SlicedFilledImage::OnAtlasRegistered);
}

void SlicedFilledImage::OnAtlasRegistered(const Engine::SpriteAtlas& atlas) {
  Waiting& waiting = Engine::Runtime::Current().Module<Waiting>();
  std::erase_if(waiting.images, [&atlas](const Engine::Ref<SlicedFilledImage>& ref) {
    SlicedFilledImage* image = ref.Get();
    // Entries whose graphic no longer exists are dropped at the next registration.
    if (!image) return true;
    if (!atlas.CanBindTo(image->activeSprite().get())) return false;
    // The flag is cleared directly because UpdateWaiting would erase from the list while erase_if
    // is still walking it. Returning true removes the entry, which keeps flag and list in
    // agreement.
    image->_waitingForAtlas = false;
    image->SetVerticesDirty();
    return true;
  });
}
