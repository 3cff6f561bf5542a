#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need,
# when any is missing. Sourced by ./test and ./run.

YQ_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev libgl-dev
  libsodium-dev libcurl4-openssl-dev libfreexl-dev libquazip1-qt6-dev libxlsxwriter-dev
  libbenchmark-dev
  fonts-noto-cjk
  postgresql
  xvfb xauth poppler-utils python3-pyftpdlib
)

yq_ensure_packages() {
  local missing=()
  local p
  for p in "${YQ_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

yq_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build
}
