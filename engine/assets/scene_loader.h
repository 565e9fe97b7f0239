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
// Parses the scene's file now (a loading screen before it) and keeps it for the next LoadSceneInto of
// that scene, which then reads nothing from disk; false when it is already kept or cannot be read.
bool ReadSceneAhead(std::string_view name);
// Whether a parsed file of that scene is kept for its next load.
bool IsSceneReadAhead(std::string_view name);
// Drops every kept file (tests, asset root changes).
void ForgetScenesReadAhead();

}  // namespace engine
