#!/usr/bin/env bash
# Installs every Debian package the builds, tests and demo need. Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build make g++ python3 python3-cairo pkg-config
  g++-mingw-w64-i686 mingw-w64-i686-dev
  libtomlplusplus-dev libsimpleini-dev libflatbuffers-dev flatbuffers-compiler
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  wine wine32:i386 xvfb xauth x11-utils libgl1-mesa-dri:i386 libgl1:i386 libglx-mesa0:i386
  imagemagick fonts-dejavu-core sox clang libclang-rt-14-dev valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages (${missing[*]}); run as root" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
