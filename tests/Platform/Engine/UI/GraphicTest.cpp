/*
 * Looks at a single image from the inside: the mesh it builds, how pixel snapping changes its
 * rectangle, and how filters limit its raycasts. Setters mark the vertices dirty and the next
 * mesh() call rebuilds them, so the tests check the flag before they ask for the mesh. Positions
 * in the mesh and in the adjusted rectangle are local, measured from the pivot.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"

using namespace Engine;

namespace {

class GraphicTest : public TestSupport::UITest {};

// Takes rays only on the left half of its element.
class LeftHalf : public Behaviour, public ICanvasRaycastFilter {
  ENGINE_COMPONENT("Test.LeftHalf")
 public:
  // Local points are measured from the pivot, so with a centred pivot a negative x means the left
  // half. The camera is passed on so that the conversion suits the canvas's render mode.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override {
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Of(sceneObject()), screenPoint, eventCamera,
                                                             local);
    return local.x < 0.0f;
  }
};

TEST_F(GraphicTest, TheMeshIsRebuiltWhenDirtyOrResized) {
  auto* image = MakeRect(*MakeCanvas(), "panel", {0, 0}, {100, 50})->sceneObject().AddComponent<Image>();
  image->SetColor({0, 1, 0, 1});
  EXPECT_TRUE(image->verticesDirty());
  // Asking for the mesh rebuilds it and clears the flag.
  const VertexHelper& mesh = image->mesh();
  EXPECT_FALSE(image->verticesDirty());
  ASSERT_EQ(mesh.currentVertCount(), 4);
  // Two triangles share the diagonal from vertex 0, bottom left, to vertex 2, top right.
  EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh.vertices()[0].position, Vector3(-50, -25, 0));
  EXPECT_EQ(mesh.vertices()[2].position, Vector3(50, 25, 0));
  EXPECT_EQ(mesh.vertices()[2].uv0, Vector2(1, 1));
  EXPECT_EQ(mesh.vertices()[1].color, Color32(0, 255, 0, 255));

  image->rectTransform().SetSizeDelta({200, 50});
  // The resize alone must cause a rebuild: half of the new width is 100.
  EXPECT_EQ(image->mesh().vertices()[2].position, Vector3(100, 25, 0));
  image->SetColor(Color::red());
  EXPECT_TRUE(image->verticesDirty());
  EXPECT_EQ(image->mesh().vertices()[0].color, Color32(255, 0, 0, 255));

  VertexHelper vh;
  vh.AddVert({}, {}, {});
  vh.AddTriangle(0, 0, 1);  // names a vertex that does not exist
  // One vertex exists, so index 1 is out of range and the whole triangle is dropped, not just the
  // bad index.
  EXPECT_EQ(vh.currentIndexCount(), 0);
}

TEST_F(GraphicTest, PixelPerfectCanvasesSnapTheRectangle) {
  Canvas* canvas = MakeCanvas();
  auto* image = MakeRect(*canvas, "icon", {0.3f, 0.6f}, {10.6f, 10})->sceneObject().AddComponent<Image>();
  // Without pixel perfection the rectangle is returned as it is.
  EXPECT_EQ(image->GetPixelAdjustedRect(), image->rectTransform().rect());
  canvas->SetPixelPerfect(true);
  // Corners at x 535 and 545.6, y 955.6 and 965.6 move to 535, 546, 956 and 966.
  const Rect snapped = image->GetPixelAdjustedRect();
  // The result is local, so the centre at (540.3, 960.6) is subtracted: the left edge is -5.3 and
  // the right one 5.7, no longer symmetric.
  EXPECT_NEAR(snapped.xMin(), 535.0f - 540.3f, 1e-3f);
  EXPECT_NEAR(snapped.xMax(), 546.0f - 540.3f, 1e-3f);
  EXPECT_NEAR(snapped.yMin(), 956.0f - 960.6f, 1e-3f);
  EXPECT_NEAR(snapped.yMax(), 966.0f - 960.6f, 1e-3f);
}

TEST_F(GraphicTest, RaycastFiltersNarrowWhereAnElementTakesRays) {
  auto* image = MakeRect(*MakeCanvas(), "shaped", {0, 0}, {100, 100})->sceneObject().AddComponent<Image>();
  // 580 lies in the right half of x 490 to 590: accepted now, refused once the filter is added.
  EXPECT_TRUE(image->Raycast({580, 960}, nullptr));
  auto* filter = image->sceneObject().AddComponent<LeftHalf>();
  EXPECT_TRUE(image->Raycast({520, 960}, nullptr));
  EXPECT_FALSE(image->Raycast({580, 960}, nullptr));
  EXPECT_TRUE(EventSystem::RaycastAll({580, 960}).empty());
  // A disabled filter no longer has a say.
  filter->SetEnabled(false);
  EXPECT_TRUE(image->Raycast({580, 960}, nullptr));

  EXPECT_EQ(image->materialForRendering(), Graphic::defaultGraphicMaterial());
}

}  // namespace
