#pragma once
// OutlineEffect ("DrawOutlineMilkTest"): coloured outlines around the objects of the layer
// "Outline", as an image effect of the camera it sits on. A second camera (`cameraDrawOutline`,
// which takes the main camera's settings when the effect is created, a near far plane, a black
// background and only the "Outline" layer) renders their silhouettes with `drawOutlineShader` into
// a temporary image; `targetMat` then draws that image over the camera's picture ("_SceneTex") as
// edges of "_Color", "_Width" pixels wide. Without the material or the shader the picture passes
// unchanged.
#include <memory>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderField.h"
#include "engine/render/ViewCamera.h"

namespace game {

class OutlineEffect final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<OutlineEffect>& c);

  eng::ShaderName drawOutlineShader;
  std::shared_ptr<eng::Material> targetMat;
  eng::Ref<eng::ViewCamera> cameraDrawOutline;
  float far = 11;
  eng::ColorRGBA color{1, 1, 1, 1};
  float width = 0;

  void created() override;
  void postRender(eng::RenderImage& source, eng::RenderImage& destination) override;
};

}  // namespace game
