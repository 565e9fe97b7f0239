#pragma once
// The hero views of the menus stand a copy of a hero's animated figure (the animator object of its
// fighter template) at a point of theirs; these helpers do it the one way they all share.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

// Destroys every child object of a point (at the end of the frame).
void ClearChildren(engine::Transform& point);

// The object of the hero's fighter template that carries its animator, or nullptr for a hero outside
// the table or without a figure.
engine::GameObject* HeroFigure(int hero);

// A pooled copy of the hero's figure under the point, at its world position and rotation, drawn on the
// sorting layer at that order; nullptr (logged once per hero and view) when the hero has no figure.
engine::GameObject* PlaceHeroFigure(int hero, engine::Transform& point, std::string_view sortingLayer,
                                    int order, std::string_view view);

}  // namespace game
