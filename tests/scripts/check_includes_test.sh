#!/usr/bin/env bash
# The include check passes on a tree that only includes downwards and fails on each kind of planted
# include that breaks the floors.
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# plant FILE INCLUDE EXPECTED-EXIT: a one-file engine tree with that include.
plant() {
  rm -rf "$tmp/engine"
  mkdir -p "$tmp/engine/core" "$(dirname "$tmp/$1")"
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
plant engine/physics/body.cpp game/pool/pool.h 1        # the game
plant engine/extra/thing.h engine/core/base.h 1           # a folder on no floor

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-includes: every planted case behaves"
