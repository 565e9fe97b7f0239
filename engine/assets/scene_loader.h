#pragma once
// Scenes by name: assets/scenes/<Name>.json in the object-tree format (see object_tree.h).
#include <string_view>

namespace engine {

class Scene;
class LoadReport;

bool SceneFileExists(std::string_view name);
// Fills the scene from its file; problems are reported (and logged), never thrown.
void LoadSceneInto(Scene& scene, std::string_view name, LoadReport* report = nullptr);

}  // namespace engine
