/*
 * Keeps the current render target in a runtime module, so each runtime has its own. The module
 * shares ownership: a target stays alive while active, until another target or null replaces it.
 */
#include "Platform/Engine/Rendering/RenderTexture.h"

#include <utility>

#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
struct RenderTargetModule final : RuntimeModule {
  explicit RenderTargetModule(Runtime&) {}
  std::shared_ptr<RenderTexture> active;
};
}  // namespace

RenderTexture::RenderTexture(int width_, int height_, int depth)
    : Texture({}, width_, height_, TextureFormat::RGBA32, false), _depth(depth) {}

const std::shared_ptr<RenderTexture>& RenderTexture::active() {
  return Runtime::Current().Module<RenderTargetModule>().active;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
  Runtime::Current().Module<RenderTargetModule>().active = std::move(target);
}

}  // namespace Engine
