#!/usr/bin/env bash
# The include check passes on a tree that only includes downwards and fails on each kind of planted
# include that breaks the floors, in the engine and in the game.
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# plant FILE INCLUDE EXPECTED-EXIT: a one-file tree with that include.
plant() {
  rm -rf "$tmp/engine" "$tmp/game"
  mkdir -p "$tmp/engine/core" "$tmp/game" "$(dirname "$tmp/$1")"
  echo '#pragma once' >"$tmp/engine/core/base.h"
  printf '#include <vector>\n#include "%s"\n' "$2" >"$tmp/$1"
  "$check" "$tmp" >/dev/null 2>&1
  local got=$?
  if [ "$got" -ne "$3" ]; then
    echo "FAIL: $1 including $2 gave exit $got, expected $3"
    failures=$((failures + 1))
  fi
}

plant engine/ui/item.h engine/core/base.h 0              # downwards
plant engine/core/other.h engine/core/base.h 0           # own folder
plant engine/runtime/root.cpp engine/ui/item.h 0          # the top may include anything below
plant engine/core/base2.h engine/ui/item.h 1              # upwards
plant engine/platform/input.cpp engine/render/display.h 1 # upwards by one floor
plant engine/render/sprite.cpp engine/physics/body.h 1    # a sibling on the same floor
plant engine/physics/body.cpp game/pool/pool.h 1          # the game
plant engine/extra/thing.h engine/core/base.h 1           # a folder on no floor

plant game/combat/fire.cpp game/data/types.h 0                       # downwards
plant game/combat/character/step.cpp game/combat/fire.h 0            # own folder, from a subfolder
plant game/combat/fire.cpp game/combat/character/character.h 0       # own folder, into a subfolder
plant game/ui/hud/panel.cpp game/ui/widgets/popup.h 0                # ui floors by their longest name
plant game/levels/level.cpp engine/runtime/runtime.h 0               # any engine file
plant game/game.cpp game/ui/scenes/register.h 0                      # the top registers everything
plant game/data/game_data.h game/combat/fire.h 1                     # upwards
plant game/pool/pool.cpp game/ui/scene/scene.h 1                     # upwards by one floor
plant game/ui/widgets/popup.cpp game/ui/hud/panel.h 1                # upwards between ui floors
plant game/ui/scene/scene.cpp game/ui/scenes/scene_names.h 1         # ui/scenes is not ui/scene
plant game/combat/item.cpp game/extra/thing.h 1                      # a target on no floor
plant game/ui/thing.h game/data/types.h 1                            # a folder on no floor

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-includes: every planted case behaves"
