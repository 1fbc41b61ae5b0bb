/*
 * Sets up the silhouette camera once in created, then uses it in postRender for each picture.
 * There the silhouettes go into a temporary image, which the material combines with the source
 * into the destination. The camera's own target is borrowed only for that rendering and put back
 * afterwards.
 */
#include "game/proto/OutlineEffect.h"

#include <string>

#include "engine/content/Catalogue.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialField.h"
#include "engine/render/RenderImage.h"
#include "engine/runtime/Runtime.h"
#include "game/proto/ProtoNames.h"

namespace game {

void OutlineEffect::reflect(eng::ClassBuilder<OutlineEffect>& c) {
  ENG_FIELD(c, drawOutlineShader).hint("replacement shader that draws the silhouettes");
  ENG_FIELD(c, targetMat).hint("material that composes scene (_SceneTex) and outlines (_Color, _Width)");
  ENG_FIELD(c, cameraDrawOutline).hint("second camera that renders the silhouettes");
  ENG_FIELD(c, far).hint("far clipping distance of the silhouette camera");
  ENG_FIELD(c, color).hint("outline colour");
  ENG_FIELD(c, width).hint("outline width in screen pixels");
}

void OutlineEffect::created() {
  eng::ViewCamera& silhouettes = *cameraDrawOutline;
  // Copying has to come first, because the lines below replace some of the copied settings.
  if (const eng::ViewCamera* main = eng::mainCamera(scene())) silhouettes.copySettings(*main);
  silhouettes.farClip = far;
  silhouettes.clear = eng::CameraClear::Color;
  silhouettes.background = {0, 0, 0, 1};
  const auto layer = loader().catalogue().layer(proto::kOutlineLayer);
  if (!layer) runtime().log().warning(std::string("no layer named \"") + proto::kOutlineLayer + "\": nothing is outlined");
  // Layer 8 would give the mask 256; an unknown layer gives 0, which selects no layer at all.
  silhouettes.cullingMask = layer ? 1u << *layer : 0u;
}

void OutlineEffect::postRender(eng::RenderImage& source, eng::RenderImage& destination) {
  eng::Graphics& g = source.graphics();
  if (!targetMat || !drawOutlineShader) {
    // The destination still needs the picture when there is no effect to draw.
    g.copy(source, destination);
    return;
  }
  eng::ViewCamera& silhouettes = *cameraDrawOutline;
  eng::RenderImage& shapes = g.temporaryImage(source.width(), source.height(), false);
  const std::string target = silhouettes.targetImage;
  silhouettes.targetImage = shapes.name();
  silhouettes.render(drawOutlineShader.name);
  // The material's inputs must be set before the copy that draws with it.
  targetMat->setTexture(proto::kSceneTexProperty, source);
  targetMat->setColor(proto::kColorProperty, color);
  targetMat->setFloat(proto::kWidthProperty, width);
  g.copy(shapes, destination, targetMat.get(), 0);
  silhouettes.targetImage = target;
  // Released last, since the copy reads this image and the camera targets it until the line above.
  g.releaseTemporary(shapes);
}

}  // namespace game
