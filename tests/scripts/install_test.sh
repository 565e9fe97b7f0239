#!/usr/bin/env bash
# Installs the game into a temporary prefix and plays it after moving that prefix to an unrelated folder,
# from yet another working folder, so the game can only find its data beside its own executable.
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR BUILT_BRAWL PNG_COMPARE INPUT
# It checks, in order:
#   - the layout: P/bin/brawl, P/share/brawl/assets (no art or sound descriptions), P/share/brawl/generated;
#   - the installed executable names neither the source tree's data nor the build tree's art;
#   - 600 headless frames of the input script played from the copy exit with 0, the log names the copy's
#     folders, and the last frame is the one the build tree's game draws for the same run;
#   - with its data folder taken away, the copy exits with 2 and names every place it looked at;
#   - BRAWL_ASSETS pointing at that folder where it now is plays again.
set -euo pipefail
cmake="$1" build="$(realpath "$2")" source="$(realpath "$3")" built="$4" compare="$5" input="$6"
# The scratch folder is in the build folder, which has room for a build and can run programs; a temporary
# folder may be small or mounted without exec. The game looks for its data only beside its executable.
tmp="$(realpath "$(mktemp -d "$build/install-test.XXXXXX")")"
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "install_test: $*"
  exit 1
}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset BRAWL_ASSETS BRAWL_GENERATED

# Installed stripped and moved rather than copied: a sanitized debug build's executable is over half a
# gigabyte, and a second copy of it and the art does not fit a small temporary folder.
"$cmake" --install "$build" --prefix "$tmp/prefix" --strip >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log"
  df -h "$tmp"
  fail "cmake --install failed"
}
mkdir -p "$tmp/elsewhere/other" "$tmp/run"
mv "$tmp/prefix" "$tmp/elsewhere/other/game"
game="$tmp/elsewhere/other/game"
data="$game/share/brawl"
cp "$input" "$tmp/input.json"

[ -x "$game/bin/brawl" ] || fail "no $game/bin/brawl"
[ -d "$data/assets/scenes" ] && [ -d "$data/assets/templates" ] && [ -d "$data/assets/Resources" ] ||
  fail "the shipped data is not under $data/assets"
[ -d "$data/generated/atlases" ] && [ -d "$data/generated/clips" ] && [ -d "$data/generated/sounds" ] ||
  fail "the generated art is not under $data/generated"
[ ! -e "$data/assets/art" ] && [ ! -e "$data/assets/sound" ] || fail "the art descriptions were installed"
for path in "$source/assets" "$build/generated" "$build/asset_dirs.txt"; do
  ! grep -qF "$path" "$game/bin/brawl" || fail "the installed game names $path"
done

# Plays the copy (or the build tree's game) from the empty working folder and checks its exit code; the
# output goes to NAME.log.
play() {
  local name="$1" expected="$2" brawl="$3" code=0
  shift 3
  (cd "$tmp/run" && "$brawl" --headless --data-dir "$tmp/data-$name" "$@") >"$tmp/$name.log" 2>&1 || code=$?
  [ "$code" -eq "$expected" ] || {
    tail -n 40 "$tmp/$name.log"
    fail "the $name run exited with $code, not $expected"
  }
}
expect_log() {
  grep -qF -- "$2" "$tmp/$1.log" || {
    tail -n 40 "$tmp/$1.log"
    fail "the $1 run's output lacks: $2"
  }
}

args=(--frames 600 --input "$tmp/input.json")
play installed 0 "$game/bin/brawl" "${args[@]}" --screenshot "$tmp/installed.png"
expect_log installed "Game data from $data/assets and art from $data/generated (found by the installed layout)"
play built 0 "$built" "${args[@]}" --screenshot "$tmp/built.png"
expect_log built "Game data from $source/assets and art from $build/generated"
"$compare" "$tmp/built.png" "$tmp/installed.png" 0.5 0.001 || fail "the installed game drew another frame"

mv "$data/assets" "$tmp/moved-assets"
play missing 2 "$game/bin/brawl" --frames 30
expect_log missing "the game's data cannot be found"
expect_log missing "the installed layout: $data/assets (no folder there)"
expect_log missing "a build tree's marker $game/bin/asset_dirs.txt: no file there"
[ ! -e "$tmp/data-missing" ] || fail "the run without data opened a save"

BRAWL_ASSETS="$tmp/moved-assets" play moved 0 "$game/bin/brawl" --frames 30
expect_log moved "Game data from $tmp/moved-assets and art from $data/generated"
echo "install_test: the game installed, moved to $game, played from there"
