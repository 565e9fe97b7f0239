#!/usr/bin/env bash
# Plays a scene in a real window on a virtual X display and checks that the window shows the same frame
# as the offscreen run of the same scene, frame count and input script.
#   window_test.sh BRAWL PNG_COMPARE WORK_DIR SCENE FRAMES [INPUT [SCREEN]]
# With SCREEN (WxH, another shape than 1280x720), the window goes fullscreen on a display of that size
# before the script's first entry, so the frame is letterboxed and scaled while the script plays; its
# touches and the screenshot stay in the frame's own pixels. That run draws with SDL's software renderer:
# the virtual display's GL drawable does not follow the window into fullscreen without a window manager.
set -euo pipefail
brawl="$1" compare="$2" work="$3" scene="$4" frames="$5" input="${6:-}" screen="${7:-}"
rm -rf "$work" && mkdir -p "$work/offscreen-data" "$work/window-data"
args=(--scene "$scene" --frames "$frames")
renderer=()
if [ -n "$screen" ]; then
  # F11 (fullscreen) on the first frame, then the script as it is.
  sed '0,/\[/s//[{"frame": 1, "keyDown": "F11"}, {"frame": 2, "keyUp": "F11"},/' "$input" >"$work/input.json"
  input="$work/input.json"
  renderer=(SDL_RENDER_DRIVER=software)
fi
[ -n "$input" ] && args+=(--input "$input")

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$brawl" --headless "${args[@]}" --data-dir "$work/offscreen-data" --screenshot "$work/offscreen.png"
# The X11 and GL driver libraries keep a few allocations to the end of the process; under the leak
# checker those would fail the run, so it is off for the window run only.
env -u SDL_VIDEODRIVER "${renderer[@]}" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  xvfb-run -a -s "-screen 0 ${screen:-1280x720}x24" \
  "$brawl" "${args[@]}" --data-dir "$work/window-data" --screenshot "$work/window.png" 2>&1 |
  tee "$work/window.log"
# A failed window falls back to offscreen drawing, which would compare equal: require the window.
grep -q "drawing in a window of the x11 video driver" "$work/window.log" || {
  echo "window_test: the game opened no X11 window"
  exit 1
}
if [ -n "$screen" ]; then
  grep -q "the window's output is ${screen/x/ x } pixels" "$work/window.log" || {
    echo "window_test: the window never filled the $screen display"
    exit 1
  }
fi
"$compare" "$work/offscreen.png" "$work/window.png" 6 0.03
