#pragma once
// The hero views of the menus stand a copy of a hero's animated figure (the animator object of its
// fighter template) at a point of theirs; these helpers do it the one way they all share. The copy plays
// the hero's figure sheet, not its battle atlas: a sheet holds only the standing clip, so the hub's
// loading screen decodes every hero's and no hero view decodes anything while it opens.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

// Destroys every child object of a point (at the end of the frame).
void ClearChildren(engine::Transform& point);

// The object of the hero's fighter template that carries its animator, or nullptr for a hero outside
// the table or without a figure.
engine::GameObject* HeroFigure(int hero);

// The name of the hero's figure sheet (its atlas and its clip library, made with the hero's art), or empty
// for a hero outside the table or without one.
std::string HeroFigureSheet(int hero);

// A pooled copy of the hero's figure, playing its figure sheet when it has one, under the point, at its world
// position and rotation, drawn on the sorting layer at that order; nullptr (logged once per hero and view)
// when the hero has no figure.
engine::GameObject* PlaceHeroFigure(int hero, engine::Transform& point, std::string_view sortingLayer,
                                    int order, std::string_view view);

}  // namespace game
