/*
 * Computes world bounds and manages which materials a renderer shares and which it owns. Reading a
 * material through the non-const accessors swaps the shared one in its slot for a private copy,
 * and a second list remembers those copies so that they are not copied again.
 */
#include "Platform/Engine/Rendering/Renderer.h"

#include <algorithm>

namespace Engine {

Renderer& Renderer::operator=(const Renderer& other) {
  Component::operator=(other);
  _enabled = other._enabled;
  _localBounds = other._localBounds;
  _materials = other._materials;
  // With the list empty, materials copied from the source count as shared here, even those the
  // source had instanced.
  _instances.clear();
  _block = other._block;
  return *this;
}

Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  Bounds world(toWorld.MultiplyPoint3x4(local.center), Vector3::zero());
  // The bits of the counter pick the signs: 5 (binary 101) gives +x, -y, +z. All eight corners are
  // needed because rotation can make any of them the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 offset{corner & 1 ? local.extents.x : -local.extents.x, corner & 2 ? local.extents.y : -local.extents.y,
                   corner & 4 ? local.extents.z : -local.extents.z};
    world.Encapsulate(toWorld.MultiplyPoint3x4(local.center + offset));
  }
  return world;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
  // Forgets copies no longer in a slot; one that is passed back in remains this renderer's own.
  std::erase_if(_instances, [&](const std::shared_ptr<Material>& instance) {
    return std::find(_materials.begin(), _materials.end(), instance) == _materials.end();
  });
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  std::vector<std::shared_ptr<Material>> materials = _materials;
  if (materials.empty())
    materials.push_back(std::move(material));
  else
    materials.front() = std::move(material);
  SetSharedMaterials(std::move(materials));
}

std::shared_ptr<Material> Renderer::material() { return _materials.empty() ? nullptr : Instance(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < _materials.size(); ++i) Instance(i);
  return _materials;
}

std::shared_ptr<Material> Renderer::Instance(std::size_t index) {
  std::shared_ptr<Material>& slot = _materials[index];
  // Empty slots stay null. Two slots sharing one material each get a separate copy.
  if (!slot || std::find(_instances.begin(), _instances.end(), slot) != _instances.end()) return slot;
  auto copy = std::make_shared<Material>(*slot);
  copy->SetName(slot->name() + " (Instance)");
  _instances.push_back(copy);
  slot = copy;
  return slot;
}

}  // namespace Engine
