// Meshes as named handles with bounds (and the geometry mesh colliders read), the filter that
// holds an object's mesh and the renderer that draws it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

class Mesh {
 public:
  explicit Mesh(std::string name, Bounds bounds = {}) : _name(std::move(name)), _bounds(bounds) {}
  const std::string& name() const { return _name; }
  // In the mesh's own space.
  Bounds bounds() const { return _bounds; }
  void SetBounds(Bounds bounds) { _bounds = bounds; }
  // Vertex positions and triangles (three vertex indices each), in the mesh's own space.
  const std::vector<Vector3>& vertices() const { return _vertices; }
  void SetVertices(std::vector<Vector3> vertices) { _vertices = std::move(vertices); }
  const std::vector<int>& triangles() const { return _triangles; }
  void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }

 private:
  std::string _name;
  Bounds _bounds;
  std::vector<Vector3> _vertices;
  std::vector<int> _triangles;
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
