#!/usr/bin/env bash
# Runs tests of a test program in a real window on a virtual X display with the renderer named (SDL's
# render driver: opengl, software); the tests see BRAWL_WINDOW_TESTS and open windows. Fails when the
# filter runs no test or a test skips (no window).
#   window_gtest.sh RENDERER TEST_PROGRAM FILTER WORK_DIR
set -euo pipefail
renderer="$1" program="$2" filter="$3" work="$4"
rm -rf "$work" && mkdir -p "$work"
# The X11 and GL driver libraries keep a few allocations to the end of the process; the leak checker
# would fail the run for them.
env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER="$renderer" BRAWL_WINDOW_TESTS=1 SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  xvfb-run -a -s "-screen 0 1280x720x24" "$program" --gtest_filter="$filter" 2>&1 | tee "$work/output.log"
grep -Eq '^\[  PASSED  \] [1-9][0-9]* test' "$work/output.log" || {
  echo "window_gtest: no test ran"
  exit 1
}
if grep -q '^\[  SKIPPED \]' "$work/output.log"; then
  echo "window_gtest: a test skipped"
  exit 1
fi
