#!/usr/bin/env bash
# Runs the game once, headless, inside a temporary folder of its own (removed afterwards, whatever
# happens), and checks its exit code and what it printed.
#   run_case.sh BRAWL CODE [--expect TEXT]... [--before CMD] [--after CMD] -- ARG...
# In the game's arguments and the texts, @TMP@ stands for the temporary folder; an argument @EMPTY@ is an
# empty one (CMake drops empty arguments). Each TEXT must appear in the output.
# CMD runs in the temporary folder before the game (to make the files a case needs) and after it (to
# check what the run left); a --before that exits with 77 skips the case, printing why.
set -uo pipefail
brawl="$1" code="$2"
shift 2
expects=() before="" after=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    --expect) expects+=("$2"); shift 2 ;;
    --before) before="$2"; shift 2 ;;
    --after) after="$2"; shift 2 ;;
    *) echo "run_case: unknown option $1"; exit 1 ;;
  esac
done
shift

tmp="$(mktemp -d)"
cleanup() {
  # A case may mount a small disk in its folder; it goes before the folder does.
  awk -v d="$tmp/" 'index($2, d) == 1 { print $2 }' /proc/mounts 2>/dev/null | xargs -r umount -l
  rm -rf "$tmp"
}
trap cleanup EXIT

args=()
for a in "$@"; do
  if [ "$a" = "@EMPTY@" ]; then args+=(""); else args+=("${a//@TMP@/$tmp}"); fi
done

if [ -n "$before" ]; then
  (cd "$tmp" && eval "$before")
  rc=$?
  [ $rc -eq 77 ] && exit 77
  [ $rc -ne 0 ] && { echo "run_case: the set-up failed ($rc)"; exit 1; }
fi

out="$(cd "$tmp" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$brawl" --headless "${args[@]}" 2>&1)"
rc=$?
echo "$out" | tail -n 40
status=0
if [ "$rc" -ne "$code" ]; then
  echo "run_case: exit code $rc, expected $code"
  status=1
fi
for text in "${expects[@]}"; do
  text="${text//@TMP@/$tmp}"
  if ! grep -qF -- "$text" <<<"$out"; then
    echo "run_case: the output lacks: $text"
    status=1
  fi
done
if [ -n "$after" ] && ! (cd "$tmp" && eval "$after"); then
  echo "run_case: the check after the run failed: $after"
  status=1
fi
exit $status
