#!/usr/bin/env bash
# Clicks the mouse on the hub in a real window on a virtual X display, at a window size of its own or in
# fullscreen, and checks that the clicks land where the same taps land headless: the daily reward's CLOSE,
# then the hub's SETTING, so the window ends on the settings dialog as the offscreen run does.
#   window_click_test.sh BRAWL PNG_COMPARE WORK_DIR SCREENSHOT_DIR WxH [fullscreen]
# Windowed, the window is resized to WxH after it opens; fullscreen, the display is WxH and the game goes
# fullscreen (F11) on its first frame. The window plays in real time until it is told to quit (SIGTERM),
# then writes its last frame, which is the 1280 x 720 frame cut out of the letterbox; a copy goes to
# SCREENSHOT_DIR as window_clicks_<WxH>[_fullscreen].png for a person to look at.
set -euo pipefail
brawl="$1" compare="$2" work="$3" shots="$4" size="$5" mode="${6:-windowed}"
width="${size%x*}" height="${size#*x}"
rm -rf "$work" && mkdir -p "$work"

# The buttons, in the frame's logical pixels (origin top-left).
close=(1160 110) setting=(1200 335)

cat >"$work/taps.json" <<JSON
[{"frame": 90, "down": [${close[0]}, ${close[1]}]}, {"frame": 93, "up": true},
 {"frame": 150, "down": [${setting[0]}, ${setting[1]}]}, {"frame": 153, "up": true}]
JSON
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$brawl" --headless --scene Main --frames 300 \
  --input "$work/taps.json" --data-dir "$work/offscreen-data" --screenshot "$work/offscreen.png" >/dev/null 2>&1

window_args=(--scene Main --data-dir "$work/window-data" --screenshot "$work/window.png")
screen="2048x1152"
if [ "$mode" = fullscreen ]; then
  echo '[{"frame": 1, "keyDown": "F11"}, {"frame": 2, "keyUp": "F11"}]' >"$work/fullscreen.json"
  window_args+=(--input "$work/fullscreen.json")
  screen="$size"
fi

cat >"$work/play.sh" <<'SH'
#!/usr/bin/env bash
# Runs inside the virtual display: plays the game, resizes its window, clicks, and lets it quit.
set -uo pipefail
work="$1" width="$2" height="$3" mode="$4"
shift 4
# The waits are real time; a slower machine (an emulated CPU) stretches them by BRAWL_TEST_TIME_SCALE.
pause() { sleep "$(awk -v s="$1" -v k="${BRAWL_TEST_TIME_SCALE:-1}" 'BEGIN { print s * k }')"; }
close_x="$1" close_y="$2" setting_x="$3" setting_y="$4"
shift 4
if [ "$mode" = fullscreen ]; then
  # Fullscreen is the window manager's to grant: without one the window keeps its size.
  matchbox-window-manager -use_titlebar no >"$work/wm.log" 2>&1 &
  sleep 0.5
fi
"$@" >"$work/window.log" 2>&1 &
game=$!
# Waits (at most 60 s) until the log holds the text.
wait_log() {
  for _ in $(seq 600); do
    grep -qF -- "$1" "$work/window.log" && return 0
    kill -0 "$game" 2>/dev/null || { echo "play: the game ended early"; return 1; }
    sleep 0.1
  done
  echo "play: the log never said: $1"
  return 1
}
wait_log "the window's output is" || exit 1
window="$(xdotool search --sync --pid "$game" | head -n 1)"
if [ "$mode" != fullscreen ]; then
  # At the display's corner, so the whole window stays on the display.
  xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
fi
wait_log "the window's output is $width x $height pixels" || { kill "$game"; exit 1; }
# The frame's pixel in the window, through the letterbox (the frame keeps 16:9, centred).
read -r fx fy fw fh < <(awk -v w="$width" -v h="$height" 'BEGIN {
  if (w * 720 > h * 1280) { fw = int(h * 1280 / 720); print int((w - fw) / 2), 0, fw, h }
  else { fh = int(w * 720 / 1280); print 0, int((h - fh) / 2), w, fh } }')
click() {
  local x=$((fx + $1 * fw / 1280)) y=$((fy + $2 * fh / 720))
  echo "play: click at $x,$y of the window for the frame's $1,$2"
  # The window lies at the display's corner (windowed: moved there; fullscreen: it is the display).
  xdotool mousemove "$x" "$y" sleep 0.2 mousedown 1 sleep 0.15 mouseup 1
}
pause 4  # the hub opens and the daily reward slides in
click "$close_x" "$close_y"
pause 3  # the dialog slides out and the main screen in
click "$setting_x" "$setting_y"
pause 2
kill -TERM "$game"
wait "$game"
SH
chmod +x "$work/play.sh"

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  xvfb-run -a -s "-screen 0 ${screen}x24" \
  "$work/play.sh" "$work" "$width" "$height" "$mode" "${close[@]}" "${setting[@]}" "$brawl" "${window_args[@]}" ||
  { cat "$work/window.log"; echo "window_click_test: the window run failed"; exit 1; }
cat "$work/window.log" | grep -v "warning" || true
grep -q "drawing in a window of the x11 video driver" "$work/window.log" || {
  echo "window_click_test: the game opened no X11 window"
  exit 1
}
mkdir -p "$shots"
cp "$work/window.png" "$shots/window_clicks_${size}$([ "$mode" = fullscreen ] && echo _fullscreen).png"
"$compare" "$work/offscreen.png" "$work/window.png" 6 0.03
