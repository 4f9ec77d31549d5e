/*
 * Builds and caches the mesh a graphic draws. Setters mark it stale, and CurrentMesh refills it on
 * demand through PopulateMesh and then the node's enabled modifiers.
 */
#include "engine/draw/graphic.h"

#include "engine/draw/mesh_modifier.h"
#include "engine/layout/layout_rebuilder.h"

namespace engine {

void Mesh::AddQuad(Rect p, Rect uv, Color color) {
  auto base = static_cast<std::uint32_t>(vertices.size());
  // Positions grow upwards but uv rows downwards, so the bottom corners take the larger uv y.
  vertices.push_back({{p.x, p.y}, {uv.x, uv.YMax()}, color});
  vertices.push_back({{p.x, p.YMax()}, {uv.x, uv.y}, color});
  vertices.push_back({{p.XMax(), p.YMax()}, {uv.XMax(), uv.y}, color});
  vertices.push_back({{p.XMax(), p.y}, {uv.XMax(), uv.YMax()}, color});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void Mesh::AddTriangle(MeshVertex a, MeshVertex b, MeshVertex c) {
  auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  for (std::uint32_t i : {0u, 1u, 2u}) indices.push_back(base + i);
}

void Mesh::UseTexture(TextureId id) {
  if (parts.empty() && indices.empty()) {
    texture = id;
    return;
  }
  // The first change of texture records what came before: one quad followed by another texture
  // gives parts starting at indices 0 and 6.
  if (parts.empty()) parts.push_back({texture, 0});
  if (parts.back().texture == id) return;
  // The last part has no indices yet, so it is retargeted rather than left empty.
  if (parts.back().firstIndex == indices.size())
    parts.back().texture = id;
  else
    parts.push_back({id, static_cast<std::uint32_t>(indices.size())});
}

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  // The mesh is not marked dirty here; a graphic that bakes its colour into vertices has to do so
  // in this hook.
  OnColorChanged();
}

void Graphic::SetLayoutDirty() {
  if (node().ActiveInHierarchy()) LayoutRebuilder::MarkForRebuild(node());
}

const Mesh& Graphic::CurrentMesh() {
  Vec2 size = rect().Size(), pivot = rect().Pivot();
  if (dirty_ || size != builtSize_ || pivot != builtPivot_ || MeshStale()) {
    mesh_.Clear();
    mesh_.texture = kWhiteTexture;
    PopulateMesh(mesh_);
    // Modifiers run in component order, each working on the result of the one before.
    for (auto& c : node().components())
      if (auto* modifier = dynamic_cast<MeshModifier*>(c.get()); modifier && c->Enabled())
        modifier->ModifyMesh(mesh_);
    builtSize_ = size;
    builtPivot_ = pivot;
    dirty_ = false;
  }
  return mesh_;
}

bool Graphic::Raycast(Vec2 localPoint) const { return rect().LocalRect().Contains(localPoint); }

void Graphic::PopulateMesh(Mesh& mesh) { mesh.AddQuad(rect().LocalRect(), {0, 0, 1, 1}, Color::White()); }

}  // namespace engine
