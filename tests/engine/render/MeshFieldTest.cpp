// Meshes as behaviour fields: named meshes of the scene's library, shared by copies.
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshField.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace {

// Checks that a behaviour's list of mesh pointers can be filled from mesh names in scene JSON.
// registerShapes binds the "meshes" field, loading a scene resolves the names against the render
// system's library, and an unknown name throws ContentError.
class Shapes : public eng::Behaviour {
 public:
  std::vector<std::shared_ptr<eng::Mesh>> meshes;
};

void registerShapes(eng::Registry& r) { r.add<Shapes>("Shapes").field("meshes", &Shapes::meshes); }

TEST(MeshField, NamesAMeshOfTheScenesLibraryThatCopiesShare) {
  test::TestWorld w(registerShapes);
  w.loadText(R"({"objects": [{"name": "S", "behaviours": [{"class": "Shapes", "meshes": ["box", null]}]}]})");
  auto& shapes = *w.object("S").behaviour<Shapes>();
  ASSERT_EQ(shapes.meshes.size(), 2u);
  EXPECT_EQ(shapes.meshes[0], w.scene().system<eng::RenderSystem>()->mesh("box"));
  // A null entry keeps its place in the list as an empty pointer, so the indices still match the
  // JSON.
  EXPECT_EQ(shapes.meshes[1], nullptr);
  auto& copy = w.scene().instantiate(w.object("S"));
  // Instantiating copies the pointer and not the mesh, so editing the mesh through one object
  // changes the other's too.
  EXPECT_EQ(copy.behaviour<Shapes>()->meshes[0], shapes.meshes[0]);
}

TEST(MeshField, AnUnknownMeshIsAContentError) {
  test::TestWorld w(registerShapes);
  EXPECT_THROW(w.loadText(R"({"objects": [{"name": "S", "behaviours": [{"class": "Shapes", "meshes": ["blob"]}]}]})"),
               eng::ContentError);
}

}  // namespace
