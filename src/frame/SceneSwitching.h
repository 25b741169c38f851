#pragma once

#include "frame/Scene.h"

/// How a screen asks for another. The target is created afresh and pushes the present screen away, which is released
/// when the transition ends. Main thread.
namespace frame {

/// Scene None stands for the home screen.
void switchToScene(RVSceneTag scene, SceneDirection direction, const SceneInfo& info = {});

/// The same, naming the scene that counts as being left: the viewer is GallerySingle, however the gallery was opened.
void switchViewController(RVSceneTag from, RVSceneTag to, SceneDirection direction, const SceneInfo& info = {});

void backToPreScene();

RVSceneTag currentScene();

}  // namespace frame
