#!/bin/sh
# Makes sure the Debian packages that building and testing need are present.
# As root, installs the missing ones; otherwise names them and fails.
# Usage: ensure-deps.sh build|test|fuzz
set -eu
need="cmake g++ make libpng-dev"
if [ "${1:-build}" = test ]; then
  need="$need libgtest-dev llvm-14-tools python3 pasmo openmsx cbios"
fi
if [ "${1:-build}" = fuzz ]; then
  need="clang libclang-rt-14-dev libpng-dev"
fi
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
