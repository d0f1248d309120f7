#pragma once

namespace content {

// Scene builders: each fills the scene being built.
void buildIntroScene();
void buildSplashScene();
void buildMenuScene();

}  // namespace content
