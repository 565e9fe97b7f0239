#!/usr/bin/env bash
# The real-window frame log on both renderers, on a virtual X display: bench_frame_log under Xvfb with
# SDL's software renderer, then with OpenGL (Mesa's software GL). Per-frame logs go to OUT_DIR.
#   bench/frame_log.sh BENCH_FRAME_LOG [OUT_DIR]
set -euo pipefail
tool="$1" out="${2:-.}"
mkdir -p "$out"
for renderer in software opengl; do
  echo "=== $renderer ==="
  env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER="$renderer" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" "$tool" --log "$out/frames-$renderer.tsv"
done
