#pragma once
// Scenes by name: assets/scenes/<Name>.json in the object-tree format (see object_tree.h).
#include <string>
#include <string_view>

namespace engine {

class Scene;
class LoadReport;

bool SceneFileExists(std::string_view name);
// Whether the scene's file is there and reads as a scene (an object with a list of objects), so loading
// it gives the scene and not an empty one; false with the reason (for the log) when it does not.
bool CheckSceneFile(std::string_view name, std::string& reason);
// Fills the scene from its file; problems are reported (and logged), never thrown.
void LoadSceneInto(Scene& scene, std::string_view name, LoadReport* report = nullptr);

}  // namespace engine
