#!/usr/bin/env bash
# Installs what building and playing need on Debian 12; with --test, also what the tests need.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libepoxy-dev libglm-dev libluajit-5.1-dev liblua5.1-0-dev
  libgl1-mesa-dri fonts-crosextra-carlito
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev
             xvfb xauth x11-utils xdotool wmctrl openbox imagemagick sox
             python3 luajit lua5.1 clang-14 libclang-rt-14-dev
             dpkg-dev fakeroot file lintian appstream desktop-file-utils man-db)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if (( ${#missing[@]} )); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  # sudo drops the environment, so the variable goes through env; otherwise debconf asks questions.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
