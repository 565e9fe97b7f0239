#!/usr/bin/env bash
# Shared set-up for scripts/test and scripts/play: installs missing Debian packages.
set -euo pipefail

BRAWL_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev
  googletest libgtest-dev libbenchmark-dev fonts-dejavu-core zlib1g-dev clang-format
  xvfb xauth xdotool matchbox-window-manager
)

brawl_install_packages() {
  local missing=()
  for pkg in "${BRAWL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

brawl_jobs() {
  nproc 2>/dev/null || echo 4
}
