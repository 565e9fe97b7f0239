#pragma once
// Behaviour<T>, the base of every concrete component (see behaviour_base.h). Components name
// GameObject and Transform in their fields, so both are complete wherever a component type is declared.
#include "engine/core/behaviour_base.h"
#include "engine/core/game_object.h"
