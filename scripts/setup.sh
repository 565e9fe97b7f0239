#!/usr/bin/env bash
# Shared set-up for scripts/test, scripts/test-arm64 and scripts/play: installs missing Debian packages.
# The packages themselves are listed in scripts/packages.
set -euo pipefail

brawl_package_list="$(dirname "${BASH_SOURCE[0]}")/packages"

# The listed packages, for the build machine (no argument) or cross-built for a Debian architecture:
# then every library is named with that architecture (libsdl2-dev:arm64), tools and data stay as they are.
brawl_packages() {
  local arch="${1:-}" name kind
  while read -r name kind; do
    case "$name" in '' | '#'*) continue ;; esac
    if [ -n "$arch" ] && [ "$kind" = lib ]; then
      echo "$name:$arch"
    else
      echo "$name"
    fi
  done <"$brawl_package_list"
}

# Installs those of the given packages that are not installed yet (the listed ones when none are given).
brawl_install_packages() {
  local wanted=("$@") missing=() pkg
  if [ ${#wanted[@]} -eq 0 ]; then
    mapfile -t wanted < <(brawl_packages)
  fi
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  brawl_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  brawl_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

brawl_as_root() {
  if [ "$(id -u)" -ne 0 ]; then
    sudo "$@"
  else
    "$@"
  fi
}

# How many compiles and tests run at once: BRAWL_JOBS, or every core.
brawl_jobs() {
  echo "${BRAWL_JOBS:-$(nproc 2>/dev/null || echo 4)}"
}

# Runs every test of a build folder. When some fail, the failing ones (up to ten) run once more on their own
# with their output, so the end of a long log says why; the verdict stays a failure either way.
brawl_ctest() {
  local build="$1" failed="$1/Testing/Temporary/LastTestsFailed.log"
  if ctest --test-dir "$build" --output-on-failure -j "$(brawl_jobs)"; then
    return 0
  fi
  if [ -s "$failed" ] && [ "$(wc -l <"$failed")" -le 10 ]; then
    echo "Running the failed tests again, alone, with their output:"
    ctest --test-dir "$build" --rerun-failed --output-on-failure || true
  fi
  return 1
}
