#!/bin/sh
# Makes sure the Debian packages that building and testing need are present.
# As root, installs the missing ones; otherwise names them and fails.
# Usage: ensure-deps.sh build|test|fuzz|windows|test-windows|package
set -eu
need="cmake g++ make libpng-dev"
case "${1:-build}" in
  test) need="$need libgtest-dev llvm-14-tools python3 pasmo openmsx cbios" ;;
  fuzz) need="clang libclang-rt-14-dev libpng-dev" ;;
  # Cross compilers, and what fetches and unpacks Debian's zlib and libpng sources.
  windows) need="cmake make g++-mingw-w64-x86-64-posix apt dpkg-dev debian-archive-keyring" ;;
  test-windows) need="$need g++-mingw-w64-x86-64-posix apt dpkg-dev debian-archive-keyring wine64 python3" ;;
  package) need="$need dpkg-dev python3" ;;
esac
missing=""
for p in $need; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing missing packages:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null
  apt-get install -y -q --no-install-recommends $missing
else
  echo "Missing Debian packages:$missing" >&2
  echo "Install them with: sudo apt-get install$missing" >&2
  exit 1
fi
