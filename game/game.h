#pragma once
// The game's start-up: what the app and the test mains call once per process.

namespace game {

// Registers every component type of the game (and of the engine) with the registry (idempotent).
void RegisterGameComponents();

// Lets GameData::SkillInSlot read the skills of hero forms from the fighter templates.
void InstallFormSkillsReader();

// The engine's runtime, every component type and the form skills reader.
void InstallGame();

}  // namespace game
