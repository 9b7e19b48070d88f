#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Platform/Engine/Rendering/SpriteAtlas.h"
#include "Platform/Engine/UI/UIFixture.h"
#include "UtilityFramework/Graphics/SlicedFilledImage.h"

using namespace Engine;
using Direction = SlicedFilledImage::FillDirection;

namespace {

constexpr float kTolerance = 1e-4f;

struct Quad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

// The mesh's quads, checking that each is laid out as (x0, y0), (x0, y1), (x1, y1), (x1, y0)
// with two triangles.
std::vector<Quad> QuadsOf(SlicedFilledImage& image) {
  const VertexHelper& mesh = image.mesh();
  const auto& v = mesh.vertices();
  EXPECT_EQ(v.size() % 4, 0u);
  EXPECT_EQ(mesh.indices().size(), v.size() / 4 * 6);
  std::vector<Quad> quads;
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
    EXPECT_EQ(v[i].position.x, v[i + 1].position.x);
    EXPECT_EQ(v[i + 1].position.y, v[i + 2].position.y);
    EXPECT_EQ(v[i + 2].position.x, v[i + 3].position.x);
    EXPECT_EQ(v[i].position.y, v[i + 3].position.y);
    quads.push_back({v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y, v[i].uv0.x, v[i].uv0.y,
                     v[i + 2].uv0.x, v[i + 2].uv0.y});
  }
  return quads;
}

Rect Extent(const std::vector<Quad>& quads) {
  float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = Mathf::NegativeInfinity, y1 = Mathf::NegativeInfinity;
  for (const Quad& q : quads) {
    x0 = Mathf::Min(x0, q.x0);
    y0 = Mathf::Min(y0, q.y0);
    x1 = Mathf::Max(x1, q.x1);
    y1 = Mathf::Max(y1, q.y1);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.xMin(), expected.xMin(), kTolerance);
  EXPECT_NEAR(actual.yMin(), expected.yMin(), kTolerance);
  EXPECT_NEAR(actual.xMax(), expected.xMax(), kTolerance);
  EXPECT_NEAR(actual.yMax(), expected.yMax(), kTolerance);
}

class SlicedFilledImageTest : public TestSupport::UITest {
 protected:
  // A 200 x 100 element at the centre of an overlay canvas: its rectangle is (-100, -50) to
  // (100, 50), and local x is the screen x minus 540.
  SlicedFilledImage* MakeImage(Vector2 size = {200, 100}) {
    if (!canvas) canvas = MakeCanvas();
    return MakeRect(*canvas, "bar", {0, 0}, size)->sceneObject().AddComponent<SlicedFilledImage>();
  }
  // 100 x 100 pixels, 100 per unit (1 per canvas unit), borders of 20 all round.
  static std::shared_ptr<Sprite> Bordered() {
    return std::make_shared<Sprite>("bar", Rect(0, 0, 100, 100), Vector2{0.5f, 0.5f}, 100.0f, Vector4{20, 20, 20, 20});
  }
  Canvas* canvas = nullptr;
};

TEST_F(SlicedFilledImageTest, FillAmountIsClampedAndATinyFillDrawsNothing) {
  SlicedFilledImage* image = MakeImage();
  image->SetSprite(Bordered());
  struct Case {
    float set, read;
  };
  for (const Case c : {Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.3f, 0.3f}}) {
    image->SetFillAmount(c.set);
    EXPECT_EQ(image->fillAmount(), c.read) << c.set;
  }
  image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(image->fillAmount(), 0.3f);

  image->SetFillAmount(0.0005f);
  EXPECT_EQ(image->mesh().currentVertCount(), 0);
  image->SetFillAmount(0.001f);
  EXPECT_GT(image->mesh().currentVertCount(), 0);

  // Settings mark the mesh for rebuild only when they change.
  image->SetFillAmount(0.001f);
  image->SetFillCenter(true);
  EXPECT_FALSE(image->verticesDirty());
  image->SetPreserveBorder(true);
  EXPECT_TRUE(image->verticesDirty());
}

TEST_F(SlicedFilledImageTest, BorderedSpriteFilledHalfwayToTheRight) {
  SlicedFilledImage* image = MakeImage();
  image->SetSprite(Bordered());
  image->SetColor({1, 0, 0, 1});
  image->SetFillAmount(0.5f);

  // The left column whole, the middle one cut at x = 0 (its texture at 0.2 + 0.6 / 2), the right
  // one not drawn.
  std::vector<Quad> quads = QuadsOf(*image);
  ASSERT_EQ(quads.size(), 6u);
  ExpectRect(Extent(quads), Rect::MinMaxRect(-100, -50, 0, 50));
  for (const Quad& q : quads) {
    if (q.x0 == -100.0f) {
      EXPECT_NEAR(q.x1, -80.0f, kTolerance);
      EXPECT_NEAR(q.u1, 0.2f, kTolerance);
    } else {
      EXPECT_NEAR(q.x0, -80.0f, kTolerance);
      EXPECT_NEAR(q.x1, 0.0f, kTolerance);
      EXPECT_NEAR(q.u0, 0.2f, kTolerance);
      EXPECT_NEAR(q.u1, 0.5f, kTolerance);
    }
  }
  EXPECT_EQ(image->mesh().vertices()[0].color, Color32(255, 0, 0, 255));

  // Preserving the border: the whole grid fits into the filled half, the right border at its end.
  image->SetPreserveBorder(true);
  quads = QuadsOf(*image);
  ASSERT_EQ(quads.size(), 9u);
  ExpectRect(Extent(quads), Rect::MinMaxRect(-100, -50, 0, 50));
  int rightColumn = 0;
  for (const Quad& q : quads)
    if (std::fabs(q.x1) < kTolerance) {
      ++rightColumn;
      EXPECT_NEAR(q.x0, -20.0f, kTolerance);
      EXPECT_NEAR(q.u0, 0.8f, kTolerance);
      EXPECT_NEAR(q.u1, 1.0f, kTolerance);
    }
  EXPECT_EQ(rightColumn, 3);

  // Filled less than the two borders need (30 of 40): the left border whole, the right one
  // squeezed into the rest, no centre.
  image->SetFillAmount(0.15f);
  quads = QuadsOf(*image);
  ExpectRect(Extent(quads), Rect::MinMaxRect(-100, -50, -70, 50));
  for (const Quad& q : quads) {
    const bool right = std::fabs(q.u0 - 0.8f) < kTolerance, centre = std::fabs(q.u0 - 0.2f) < kTolerance;
    const Rect expected =
        right ? Rect::MinMaxRect(-80, q.y0, -70, q.y1) : Rect::MinMaxRect(centre ? -80 : -100, q.y0, -80, q.y1);
    ExpectRect(Rect::MinMaxRect(q.x0, q.y0, q.x1, q.y1), expected);
  }

  // Full, without the centre.
  image->SetPreserveBorder(false);
  image->SetFillAmount(1);
  image->SetFillCenter(false);
  EXPECT_EQ(QuadsOf(*image).size(), 8u);
}

TEST_F(SlicedFilledImageTest, EachDirectionFillsFromItsOwnSide) {
  struct Case {
    Direction direction;
    Rect bordered;  // the extent of a bordered sprite filled to 0.5
    Quad plain;     // the one quad of a padded sprite without border filled to 0.5
  };
  // The plain sprite: 100 x 100 pixels with padding (10, 20, 30, 40): the quad spans x from
  // -100 + 200 * 0.1 to -100 + 200 * 0.7 and y from -50 + 100 * 0.2 to -50 + 100 * 0.6, with
  // texture coordinates (0.1, 0.2) to (0.7, 0.6).
  const Case cases[] = {
      {Direction::Right, Rect::MinMaxRect(-100, -50, 0, 50), {-80, -30, -20, 10, 0.1f, 0.2f, 0.4f, 0.6f}},
      {Direction::Left, Rect::MinMaxRect(0, -50, 100, 50), {-20, -30, 40, 10, 0.4f, 0.2f, 0.7f, 0.6f}},
      {Direction::Up, Rect::MinMaxRect(-100, -50, 100, 0), {-80, -30, 40, -10, 0.1f, 0.2f, 0.7f, 0.4f}},
      {Direction::Down, Rect::MinMaxRect(-100, 0, 100, 50), {-80, -10, 40, 10, 0.1f, 0.4f, 0.7f, 0.6f}},
  };
  auto plain = std::make_shared<Sprite>("plain", Rect(0, 0, 100, 100));
  plain->SetPadding({10, 20, 30, 40});
  for (const Case& c : cases) {
    SlicedFilledImage* image = MakeImage();
    image->SetFillDirection(c.direction);
    image->SetFillAmount(0.5f);
    image->SetSprite(Bordered());
    ExpectRect(Extent(QuadsOf(*image)), c.bordered);

    image->SetSprite(plain);
    const std::vector<Quad> quads = QuadsOf(*image);
    ASSERT_EQ(quads.size(), 1u);
    const Quad& q = quads[0];
    const float actual[] = {q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1};
    const float expected[] = {c.plain.x0, c.plain.y0, c.plain.x1, c.plain.y1,
                              c.plain.u0, c.plain.v0, c.plain.u1, c.plain.v1};
    for (int i = 0; i < 8; ++i)
      EXPECT_NEAR(actual[i], expected[i], kTolerance) << static_cast<int>(c.direction) << " " << i;
  }
}

TEST_F(SlicedFilledImageTest, BordersFollowPixelsPerUnitAndShrinkToFit) {
  SlicedFilledImage* image = MakeImage();
  EXPECT_EQ(image->preferredWidth(), 0.0f);
  EXPECT_EQ(image->pixelsPerUnit(), 1.0f);
  // Without a sprite: the whole rectangle.
  std::vector<Quad> quads = QuadsOf(*image);
  ASSERT_EQ(quads.size(), 1u);
  ExpectRect(Extent(quads), Rect::MinMaxRect(-100, -50, 100, 50));
  EXPECT_EQ(quads[0].u1, 1.0f);
  auto sprite =
      std::make_shared<Sprite>("bar", Rect(0, 0, 100, 100), Vector2{0.5f, 0.5f}, 200.0f, Vector4{20, 10, 20, 30});
  image->SetSprite(sprite);
  image->SetPixelsPerUnitMultiplier(2);
  image->SetPixelsPerUnitMultiplier(0);  // refused
  canvas->SetReferencePixelsPerUnit(100);
  EXPECT_EQ(image->pixelsPerUnit(), 4.0f);
  EXPECT_EQ(image->preferredWidth(), 10.0f);
  EXPECT_EQ(image->preferredHeight(), 10.0f);
  EXPECT_EQ(image->minWidth(), 0.0f);
  EXPECT_EQ(image->flexibleWidth(), -1.0f);
  EXPECT_EQ(image->flexibleHeight(), -1.0f);
  EXPECT_EQ(image->layoutPriority(), 0);

  // Borders of 5 (20 / 4) at either end.
  quads = QuadsOf(*image);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_NEAR(quads[0].x1, -95.0f, kTolerance);
  EXPECT_NEAR(quads[8].x0, 95.0f, kTolerance);

  // In a rectangle 6 wide the two borders of 5 are halved to just fit.
  image->SetPixelsPerUnitMultiplier(1);
  image->rectTransform().SetSizeDelta({6, 100});  // the rebuild follows the rectangle
  quads = QuadsOf(*image);
  EXPECT_NEAR(quads[0].x0, -3.0f, kTolerance);
  EXPECT_NEAR(quads[0].x1, 0.0f, kTolerance);
  EXPECT_NEAR(quads[8].x1, 3.0f, kTolerance);
}

TEST_F(SlicedFilledImageTest, AGraphicWaitsForTheAtlasOfItsSprite) {
  auto sprite = Bordered();  // not loaded: no texture yet
  auto other = Bordered();
  SlicedFilledImage* waiting = MakeImage();
  waiting->SetSprite(sprite);
  SlicedFilledImage* disabled = MakeImage();
  disabled->SetSprite(sprite);
  EXPECT_TRUE(waiting->isWaitingForAtlas());
  disabled->SetEnabled(false);
  EXPECT_FALSE(disabled->isWaitingForAtlas());
  // A copy waits on its own account.
  SlicedFilledImage* copy = MakeRect(*canvas, "copy", {0, 0}, {200, 100})->sceneObject().CopyComponent(*waiting);
  EXPECT_TRUE(copy->isWaitingForAtlas());
  EXPECT_EQ(copy->sprite(), sprite);
  waiting->mesh();
  disabled->mesh();
  copy->mesh();

  auto texture = std::make_shared<Texture>("ui", 256, 256);
  SpriteAtlasManager::Register(std::make_shared<SpriteAtlas>("other", texture, std::vector{other}));
  EXPECT_TRUE(waiting->isWaitingForAtlas());
  EXPECT_FALSE(waiting->verticesDirty());

  SpriteAtlasManager::Register(std::make_shared<SpriteAtlas>("ui", texture, std::vector{sprite}));
  EXPECT_EQ(sprite->texture(), texture);
  for (SlicedFilledImage* image : {waiting, copy}) {
    EXPECT_FALSE(image->isWaitingForAtlas());
    EXPECT_TRUE(image->verticesDirty());
  }
  EXPECT_FALSE(disabled->verticesDirty());
  // The rebuild takes the atlas's texture coordinates.
  EXPECT_NEAR(QuadsOf(*waiting).back().u1, 100.0f / 256.0f, kTolerance);

  // A loaded sprite does not wait.
  disabled->SetEnabled(true);
  EXPECT_FALSE(disabled->isWaitingForAtlas());
}

TEST_F(SlicedFilledImageTest, PointerTestReadsTheTextureThroughTheSlices) {
  // Opaque in the left border's pixels (x below 20), a quarter alpha elsewhere.
  auto texture = std::make_shared<Texture>("bar", 100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, {1, 1, 1, x < 20 ? 1.0f : 0.25f});
  auto sprite = Bordered();
  sprite->SetTexture(texture);
  SlicedFilledImage* image = MakeImage();
  image->SetSprite(sprite);
  auto hits = [&](float localX) { return image->Raycast({540 + localX, 960}, nullptr); };

  struct Case {
    float threshold;
    float localX;
    bool hit;
  };
  const Case cases[] = {
      {0.0f, 50, true},     // 0 takes every point inside
      {0.0f, 101, false},   // but none outside
      {1.01f, -90, false},  // above 1 none
      {0.5f, -90, true},    // the left border, opaque
      {0.5f, -75, false},   // the centre's first pixels: stretched, so past pixel 20 already
      {0.5f, 50, false},   {0.25f, 50, true}, {1.0f, -90, true},
  };
  for (const Case& c : cases) {
    image->SetAlphaHitTestMinimumThreshold(c.threshold);
    EXPECT_EQ(hits(c.localX), c.hit) << c.threshold << " at " << c.localX;
  }

  // Where the fill draws nothing, nothing is hit unless every point is taken.
  image->SetFillAmount(0.5f);
  image->SetAlphaHitTestMinimumThreshold(0.1f);
  EXPECT_TRUE(hits(-50));
  EXPECT_FALSE(hits(50));
  image->SetAlphaHitTestMinimumThreshold(0.0f);
  EXPECT_TRUE(hits(50));

  // The event system goes through the same test.
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  EXPECT_TRUE(EventSystem::RaycastAll({540 - 90, 960}).size() == 1);
  EXPECT_TRUE(EventSystem::RaycastAll({540 + 50, 960}).empty());

  // A sprite whose texture is not loaded takes every point inside.
  image->SetSprite(Bordered());
  EXPECT_TRUE(hits(50));
}

}  // namespace
