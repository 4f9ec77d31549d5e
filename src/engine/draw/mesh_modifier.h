// A component that reshapes the mesh of the graphic on its node (curved text, shadows).
#pragma once

namespace engine {

struct Mesh;

struct MeshModifier {
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine
