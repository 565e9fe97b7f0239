#!/usr/bin/env bash
# Plays a scene in a real window on a virtual X display and checks that the window shows the same frame
# as the offscreen run of the same scene, frame count and input script.
#   window_test.sh BRAWL PNG_COMPARE WORK_DIR SCENE FRAMES [INPUT]
set -euo pipefail
brawl="$1" compare="$2" work="$3" scene="$4" frames="$5" input="${6:-}"
rm -rf "$work" && mkdir -p "$work/offscreen-data" "$work/window-data"
args=(--scene "$scene" --frames "$frames")
[ -n "$input" ] && args+=(--input "$input")

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$brawl" --headless "${args[@]}" --data-dir "$work/offscreen-data" --screenshot "$work/offscreen.png"
# The X11 and GL driver libraries keep a few allocations to the end of the process; under the leak
# checker those would fail the run, so it is off for the window run only.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 1280x720x24" \
  "$brawl" "${args[@]}" --data-dir "$work/window-data" --screenshot "$work/window.png" 2>&1 |
  tee "$work/window.log"
# A failed window falls back to offscreen drawing, which would compare equal: require the window.
grep -q "drawing in a window of the x11 video driver" "$work/window.log" || {
  echo "window_test: the game opened no X11 window"
  exit 1
}
"$compare" "$work/offscreen.png" "$work/window.png" 6 0.03
