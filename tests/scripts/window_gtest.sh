#!/usr/bin/env bash
# Runs tests of a test program in a real window on a virtual X display with one SDL renderer; the tests
# read BRAWL_WINDOW_RENDERER and fail when the window or that renderer could not be had.
#   window_gtest.sh TEST_PROGRAM RENDERER GTEST_FILTER
set -euo pipefail
program="$1" renderer="$2" filter="$3"
# The X11 and GL driver libraries keep a few allocations to the end of the process; under the leak
# checker those would fail the run, so it is off here.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="$renderer" BRAWL_WINDOW_RENDERER="$renderer" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  xvfb-run -a -s "-screen 0 1280x720x24" "$program" --gtest_filter="$filter"
