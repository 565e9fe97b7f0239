#pragma once
// Which atlases a scene or a template draws with, found before it is made, so a loading screen can
// decode them while it is shown. A scene file or template is read as data: every string in it that names
// a sprite, an atlas, a clip library or a template counts, and a named template is read the same way
// (through its dump, so fields of every component count), each once.
#include <set>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

using AtlasNames = std::set<std::string, std::less<>>;

// The atlases an object tree draws with: its sprites', particle effects' and animators' clip libraries'
// (active or not), and those of everything its fields name.
void CollectAtlasesOf(const GameObject& root, AtlasNames& out);
// The atlases of the template of that name (nothing when there is none).
void CollectAtlasesOfTemplate(std::string_view name, AtlasNames& out);
// The atlases of the scene file of that name (nothing when there is none).
void CollectAtlasesOfScene(std::string_view scene, AtlasNames& out);

}  // namespace engine
