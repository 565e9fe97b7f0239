#!/usr/bin/env bash
# Peak memory (the game process's own peak resident set, by /usr/bin/time) of a 3000-frame story
# battle: headless, then in a window on a virtual X display (Xvfb, a process of its own, is not
# counted) with each renderer. The Empty scene beside each shows what the platform takes with nothing
# drawn: the window system, SDL, the sound mixer with the game's preloaded clips and, with OpenGL, the GL
# driver (with Mesa's software GL, llvmpipe, most of it is LLVM). Each figure is the median of RUNS runs.
#   bench/peak_memory.sh BRAWL [FRAMES] [RUNS]
set -euo pipefail
brawl="$1" frames="${2:-3000}" runs="${3:-3}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The peak of the game process alone: /usr/bin/time runs the game itself, inside xvfb-run for a window.
measure=(/usr/bin/time -f "peak %M")
report() {  # label, then the command (which runs "${measure[@]}" on the game)
  local label="$1" kb all=()
  shift
  for ((run = 0; run < runs; ++run)); do
    kb=$("$@" 2>&1 >/dev/null | sed -n 's/^peak \([0-9]*\)$/\1/p' | tail -1)
    all+=("${kb:-0}")
  done
  kb=$(printf '%s\n' "${all[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  printf '%-34s %6d MB   (runs: %s)\n' "$label" $((kb / 1024)) \
    "$(printf '%s\n' "${all[@]}" | awk '{printf "%s%d", (NR > 1 ? " " : ""), $1 / 1024}')"
}
for scene in Empty BattleStoryMode; do
  report "$scene headless" env SDL_AUDIODRIVER=dummy "${measure[@]}" "$brawl" --headless --frames "$frames" \
    --scene "$scene" --data-dir "$data"
done
for renderer in software opengl; do
  for scene in Empty BattleStoryMode; do
    report "$scene window ($renderer)" env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER="$renderer" SDL_AUDIODRIVER=dummy \
      xvfb-run -a -s "-screen 0 1280x720x24" "${measure[@]}" "$brawl" --frames "$frames" --scene "$scene" \
      --data-dir "$data"
  done
done
