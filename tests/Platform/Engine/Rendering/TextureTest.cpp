/*
 * Checks textures on the CPU side, sprite coordinates and atlas registration. Pixel tests cover
 * formats, clamping, filtering and size changes; ReadPixels copies from whichever render target
 * was made active before the call. Sprites work out their coordinates from region, padding and
 * border, and switch from region to texture scale once a texture is set, which registering an
 * atlas does for sprites that have none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteAtlas.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class TextureTest : public TestSupport::EngineTest {};

TEST_F(TextureTest, PixelsWithAndWithoutAlpha) {
  Texture rgba("rgba", 2, 2);
  Texture rgb("rgb", 2, 2, TextureFormat::RGB24, false);
  // An untouched pixel reads as transparent with an alpha channel and as opaque black without one.
  EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
  EXPECT_EQ(rgb.GetPixel(0, 0), Color::black());
  for (Texture* t : {&rgba, &rgb}) {
    t->SetPixel(1, 0, {1, 0, 0, 0.2f});
    t->SetPixel(5, 5, Color::white());  // outside: nothing
  }
  // The tolerance is one step of an 8-bit channel.
  EXPECT_NEAR(rgba.GetPixel(1, 0).a, 0.2f, 1.0f / 255.0f);
  EXPECT_EQ(rgb.GetPixel(1, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(rgba.GetPixel(9, -3), rgba.GetPixel(1, 0));  // clamped to the edge
  // A 2 by 2 texture has two levels, 2 and 1; the other was made without mipmaps.
  EXPECT_EQ(rgba.mipmapCount(), 2);
  EXPECT_EQ(rgb.mipmapCount(), 1);

  // Bilinear between pixel centres: halfway from (0, 0) to (1, 0).
  rgba.SetPixel(0, 0, {0, 0, 0, 1});
  rgba.SetPixel(1, 0, {0, 0, 0, 0});
  // u 0.5 on two pixels is position 1.0, halfway between the centres at 0.5 and 1.5, so alphas 1
  // and 0 mix to 0.5. u 0.25 hits the first centre, and -4 is held at the edge instead of
  // wrapping.
  EXPECT_NEAR(rgba.GetPixelBilinear(0.5f, 0.25f).a, 0.5f, 1e-3f);
  EXPECT_NEAR(rgba.GetPixelBilinear(0.25f, 0.25f).a, 1.0f, 1e-3f);
  EXPECT_NEAR(rgba.GetPixelBilinear(-4.0f, 0.0f).a, 1.0f, 1e-3f);

  // A size that changes starts the pixels afresh; one too large holds none.
  rgba.width = 3;
  EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
  rgba.width = Texture::kMaxSize + 1;
  rgba.SetPixel(0, 0, Color::white());
  EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
  EXPECT_TRUE(rgba.GetPixels().empty());
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveTarget) {
  Texture texture("copy", 3, 3);
  // With no active target the call only warns.
  texture.ReadPixels(Rect(0, 0, 3, 3), 0, 0);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "without an active render target"), 1u);

  auto target = std::make_shared<RenderTexture>(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) target->SetPixel(x, y, {x * 1.0f, y * 1.0f, 0, 1});
  RenderTexture::SetActive(target);
  // The source's part outside the target and the destination's outside the texture are skipped.
  texture.ReadPixels(Rect(-1, 0, 3, 2), 1, 1);
  EXPECT_EQ(texture.GetPixel(1, 1), Color::clear());  // from (-1, 0)
  EXPECT_EQ(texture.GetPixel(2, 1), Color(0, 0, 0, 1));
  EXPECT_EQ(texture.GetPixel(2, 2), Color(0, 1, 0, 1));
  EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
  // Changing pixels does not count as an update; only Apply does.
  EXPECT_EQ(texture.updateCount(), 0);
  texture.Apply();
  EXPECT_EQ(texture.updateCount(), 1);
  EXPECT_EQ(target->depth(), 24);
}

TEST_F(TextureTest, SpriteTextureCoordinatesWithPaddingAndBorders) {
  Sprite sprite("knob", Rect(20, 40, 40, 20), {0.5f, 0.5f}, 100.0f, {8, 4, 8, 4});
  sprite.SetPadding({2, 6, -1, 0});  // negative sides read 0
  EXPECT_EQ(sprite.padding(), Vector4(2, 6, 0, 0));
  // The region (20, 40, 40, 20) loses 2 on the left and 6 at the bottom.
  EXPECT_EQ(sprite.textureRect(), Rect(22, 46, 38, 14));
  // Not loaded: over the region itself.
  EXPECT_EQ(sprite.outerUV(), Vector4(2.0f / 40, 6.0f / 20, 1, 1));
  // The bottom border of 4 lies inside the padding of 6, so the inner edge starts at 6 too.
  EXPECT_EQ(sprite.innerUV(), Vector4(8.0f / 40, 6.0f / 20, 32.0f / 40, 16.0f / 20));
  // Loaded: over the texture.
  sprite.SetTexture(std::make_shared<Texture>("atlas", 100, 200));
  // Left 22 and right 60 are divided by the width 100, bottom 46 and top 60 by the height 200.
  EXPECT_EQ(sprite.outerUV(), Vector4(0.22f, 0.23f, 0.6f, 0.3f));
  EXPECT_EQ(sprite.innerUV(), Vector4(0.28f, 0.23f, 0.52f, 0.28f));
}

TEST_F(TextureTest, RegisteringAnAtlasLoadsItsSpritesAndTellsTheListeners) {
  auto waiting = std::make_shared<Sprite>("coin", Rect(0, 0, 16, 16));
  auto loaded = std::make_shared<Sprite>("gem", Rect(16, 0, 16, 16));
  auto own = std::make_shared<Texture>("own", 16, 16);
  loaded->SetTexture(own);
  auto texture = std::make_shared<Texture>("items", 64, 64);
  auto atlas = std::make_shared<SpriteAtlas>("items", texture, std::vector{waiting, loaded, std::shared_ptr<Sprite>()});
  // The null entry is left out of the count.
  EXPECT_EQ(atlas->spriteCount(), 2);
  EXPECT_EQ(atlas->GetSprite("gem"), loaded);
  EXPECT_EQ(atlas->GetSprite("ruby"), nullptr);
  EXPECT_TRUE(atlas->CanBindTo(waiting.get()));
  Sprite lookalike("coin", Rect(0, 0, 16, 16));
  // Binding goes by the sprite object itself; an equal name and rect are not enough.
  EXPECT_FALSE(atlas->CanBindTo(&lookalike));
  EXPECT_FALSE(atlas->CanBindTo(nullptr));

  std::vector<std::string> heard;
  SpriteAtlasManager::atlasRegistered().Subscribe([&](const SpriteAtlas& a) {
    heard.push_back(a.name());
    EXPECT_EQ(waiting->texture(), texture);  // bound before the listeners hear of it
  });
  SpriteAtlasManager::Register(atlas);
  // A null atlas is ignored and no listener hears of it, so the name is heard once.
  SpriteAtlasManager::Register(nullptr);
  EXPECT_EQ(heard, std::vector<std::string>{"items"});
  // A sprite that already has a texture keeps it.
  EXPECT_EQ(loaded->texture(), own);
}

}  // namespace
