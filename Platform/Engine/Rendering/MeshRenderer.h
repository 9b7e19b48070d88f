// Meshes as named handles with bounds, the filter that holds an object's mesh and the renderer
// that draws it.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

class Mesh {
 public:
  explicit Mesh(std::string name, Bounds bounds = {}) : _name(std::move(name)), _bounds(bounds) {}
  const std::string& name() const { return _name; }
  // In the mesh's own space.
  Bounds bounds() const { return _bounds; }
  void SetBounds(Bounds bounds) { _bounds = bounds; }

 private:
  std::string _name;
  Bounds _bounds;
};

class MeshFilter : public Component {
  ENGINE_COMPONENT("Engine.MeshFilter")

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> _mesh;
};

// Draws the mesh of the object's MeshFilter; its local bounds are the mesh's.
class MeshRenderer : public Renderer {
  ENGINE_COMPONENT("Engine.MeshRenderer")

 protected:
  Bounds ContentBounds() const override {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds{};
  }
};

}  // namespace Engine
