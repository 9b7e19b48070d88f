// The framework's UI scene as the app shows it: a screen-space canvas "UIScene" scaled from a
// 1080 x 1920 reference, with its five full-screen sectors in drawing order (Screen, Dialog,
// Loading, Floating Message, Halo) and the scene host on it. Created after the installer, so the
// host takes its dependencies when it wakes, and before the start-up, whose age gate shows its
// dialog on it. It survives scene loads.
#pragma once

namespace Shared::Core::View {
class UIScene;
}

namespace Content {

class UISceneTemplate {
 public:
  static Shared::Core::View::UIScene* Create();
};

}  // namespace Content
