#!/bin/sh
# Builds static zlib and libpng for 64-bit Windows from Debian's own source
# packages, into DIR/prefix (include/, lib/). apt fetches the sources with a
# private configuration in DIR: the system's apt setup is not touched, and apt
# checks every file against the archive's signed Sources index.
# A finished build is kept: a second run does nothing.
# Usage: windows-libs.sh DIR TOOLCHAIN_FILE [JOBS]
set -eu
dir=$(mkdir -p "$1" && cd "$1" && pwd)
toolchain=$2
jobs=${3:-4}
prefix=$dir/prefix
if [ -f "$prefix/complete" ]; then
  exit 0
fi
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
if [ ! -f "$keyring" ]; then
  echo "windows-libs: $keyring is missing (Debian package debian-archive-keyring)" >&2
  exit 1
fi
log=$dir/build.log
: > "$log"
echo "Building zlib and libpng for Windows from Debian's sources (log: $log)"

apt_dir=$dir/apt
src=$dir/src
rm -rf "$src" "$prefix"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src" "$prefix/include" "$prefix/lib"
echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main" > "$apt_dir/sources.list"
# As root, apt downloads as the unprivileged _apt user, which must be able to write here.
if [ "$(id -u)" = 0 ] && id _apt >/dev/null 2>&1; then
  chown -R _apt "$apt_dir" "$src"
fi
apt_private() {
  apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" "$@" >> "$log" 2>&1
}
if ! apt_private update || ! (cd "$src" && apt_private source --download-only libpng1.6 zlib); then
  echo "windows-libs: fetching the Debian sources of libpng1.6 and zlib failed; see $log" >&2
  exit 1
fi
for dsc in "$src"/zlib_*.dsc "$src"/libpng1.6_*.dsc; do
  name=$(basename "$dsc" | sed 's/_.*//')
  # Checksums are checked again here; the maintainer's signature needs a
  # keyring apt does not use, and apt has already vouched for the files.
  dpkg-source -x "$dsc" "$src/$name" >> "$log" 2>&1
done

cc=x86_64-w64-mingw32-gcc-posix
command -v "$cc" >/dev/null 2>&1 || cc=x86_64-w64-mingw32-gcc
ar=x86_64-w64-mingw32-ar

# zlib: Debian's source has no Windows makefile; its library is these files.
(
  cd "$src/zlib"
  objs=""
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    "$cc" -O2 -c "$c.c" -o "$c.o"
    objs="$objs $c.o"
  done
  rm -f libz.a
  # shellcheck disable=SC2086
  "$ar" rcs libz.a $objs
  cp zlib.h zconf.h "$prefix/include/"
  cp libz.a "$prefix/lib/"
) >> "$log" 2>&1 || { echo "windows-libs: building zlib failed; see $log" >&2; exit 1; }

# libpng: static only, found through the same toolchain file.
if ! cmake -S "$src/libpng1.6" -B "$src/libpng1.6-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
     -DBRELVIK_WINDOWS_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
     -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
     -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" >> "$log" 2>&1 \
   || ! cmake --build "$src/libpng1.6-build" -j "$jobs" >> "$log" 2>&1 \
   || ! cmake --install "$src/libpng1.6-build" >> "$log" 2>&1; then
  echo "windows-libs: building libpng failed; see $log" >&2
  exit 1
fi
ls "$src"/*.dsc | sed 's|.*/||' > "$prefix/complete"
echo "windows-libs: $(tr '\n' ' ' < "$prefix/complete")built in $prefix"
