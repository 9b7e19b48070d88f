// The base of the components that draw: an enabled flag, bounds, materials and a property block.
// Nothing is drawn; renderers keep the state that game code and tests read.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/SceneObject.h"

namespace Engine {

class Renderer : public Component {
  ENGINE_COMPONENT("Engine.Renderer")

 public:
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }

  // The world-space box around the local bounds as the transform places them.
  virtual Bounds bounds() const;
  // As set, or else the box of what the renderer draws (its mesh, sprite or points).
  Bounds localBounds() const { return _localBounds ? *_localBounds : ContentBounds(); }
  void SetLocalBounds(Bounds bounds) { _localBounds = bounds; }
  void ResetLocalBounds() { _localBounds.reset(); }

  // The shared assets, one per sub-mesh; changing them changes every renderer that uses them.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The first material, or null.
  std::shared_ptr<Material> sharedMaterial() const;
  // Replaces the first material.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the first material, made on first use and named
  // "<name> (Instance)"; changing it changes this renderer only.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // Own copies of every material, as material() makes them.
  std::vector<std::shared_ptr<Material>> materials();

  // Per-renderer overrides of the materials' properties; an empty block removes them.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
  bool HasPropertyBlock() const { return !_block.isEmpty(); }

 protected:
  Renderer() = default;
  // A copy (CopyComponent) uses the same materials; the instances made by the source are shared
  // assets to the copy, which makes its own on first use.
  Renderer& operator=(const Renderer& other);
  virtual Bounds ContentBounds() const { return {}; }

 private:
  // The own copy of material `index`, made when it is still shared.
  std::shared_ptr<Material> Instance(std::size_t index);

  bool _enabled = true;
  std::optional<Bounds> _localBounds;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<std::shared_ptr<Material>> _instances;  // the copies this renderer made
  MaterialPropertyBlock _block;
};

}  // namespace Engine
