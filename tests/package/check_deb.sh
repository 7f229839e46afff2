#!/bin/sh
# Checks the Debian package made by `make package` in BUILD: its contents and
# dependencies, cartridges built with the programs unpacked from it (which
# find the unpacked runtime files themselves), and, as root, the same with
# the package installed by dpkg and then removed. Each cartridge must equal
# the one the build tree's programs make.
# Usage: check_deb.sh BUILD
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
deb=$(ls "$build"/brelvik_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "package: no brelvik_*.deb in $build" >&2; exit 1; }
work=$build/package-test
rm -rf "$work"
mkdir -p "$work"
failed=0
passed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
ok() { echo "ok: $*"; passed=$((passed + 1)); }

# Every program built, the runtime, every man page and manual, the examples.
dpkg-deb -x "$deb" "$work/unpacked"
u=$work/unpacked
missing=""
for p in brelvik zorvex mosalo brelvik-build; do
  [ ! -x "$build/bin/$p" ] || [ -x "$u/usr/bin/$p" ] || missing="$missing usr/bin/$p"
done
for f in "$root"/runtime/*.asm; do
  [ -f "$u/usr/share/brelvik/runtime/${f##*/}" ] || missing="$missing ${f##*/}"
done
for f in "$root"/docs/man/*.1; do
  [ -f "$u/usr/share/man/man1/${f##*/}.gz" ] || missing="$missing ${f##*/}.gz"
done
for f in "$root"/docs/*.md; do
  [ -f "$u/usr/share/doc/brelvik/${f##*/}" ] || missing="$missing ${f##*/}"
done
for f in copyright README.md examples/hello.bas examples/make_picture.py examples/game/Makefile \
         examples/game/game.bas examples/game/title.bmp images/picture-msx.png; do
  [ -f "$u/usr/share/doc/brelvik/$f" ] || missing="$missing $f"
done
if [ -z "$missing" ]; then ok "package contents"; else fail "package lacks:$missing"; fi
# The libraries the programs link, as dpkg-shlibdeps found them.
depends=$(dpkg-deb -f "$deb" Depends)
lacking=""
for lib in libc6 libstdc++6 libpng16-16; do
  case ", $depends," in *", $lib "*|*", $lib,"*) ;; *) lacking="$lacking $lib" ;; esac
done
if [ -z "$lacking" ]; then ok "dependencies: $depends"; else fail "Depends lacks$lacking: '$depends'"; fi

# With the programs of one directory and the runtime files they find
# themselves: picture.bmp -> mosalo -> BASIC -> brelvik -> zorvex -> ROM,
# and the game project built by its Makefile through brelvik-build.
cartridge() {
  bin=$1 dir=$2 examples=$3
  mkdir -p "$dir"
  (
    cd "$dir"
    python3 "$examples/make_picture.py" picture.bmp
    "$bin/mosalo" -b -z picture.bmp picture.bas picture >/dev/null
    "$bin/brelvik" --msx picture.bas picture.asm 2>/dev/null
    "$bin/zorvex" picture.asm -o picture.rom
    cp -r "$examples/game" game
    make -C game BUILD="$bin/brelvik-build" MOSALO="$bin/mosalo"
  ) > "$dir.log" 2>&1
}
roms="picture.rom game/game-coleco.rom game/game-sg1000.rom game/game-msx.rom game/game-sgm.rom"
same_roms() {
  for r in $roms; do
    cmp -s "$work/reference/$r" "$1/$r" || return 1
  done
}
cartridge "$build/bin" "$work/reference" "$root/examples" \
  || { echo "package: the build tree's programs failed, see $work/reference.log" >&2; exit 1; }
if cartridge "$u/usr/bin" "$work/from-unpacked" "$u/usr/share/doc/brelvik/examples" \
   && same_roms "$work/from-unpacked"; then
  ok "cartridges built with the unpacked package"
else
  fail "cartridges built with the unpacked package (see $work/from-unpacked.log)"
fi

if [ "$(id -u)" != 0 ]; then
  echo "skipped: installing the package with dpkg (needs root)"
elif dpkg-query -W -f='${Status}' brelvik 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: installing the package with dpkg (a brelvik package is already installed; left alone)"
else
  # A failed or interrupted run still removes what it installed.
  trap 'dpkg -r brelvik >/dev/null 2>&1 || true' EXIT
  trap 'exit 1' INT TERM
  if dpkg -i "$deb" > "$work/dpkg.log" 2>&1 \
     && cartridge /usr/bin "$work/from-installed" /usr/share/doc/brelvik/examples \
     && same_roms "$work/from-installed" && [ -f /usr/share/man/man1/brelvik.1.gz ]; then
    ok "cartridges built with the installed package"
  else
    fail "installed package (see $work/dpkg.log, $work/from-installed.log)"
  fi
  if dpkg -r brelvik >> "$work/dpkg.log" 2>&1 && [ ! -e /usr/bin/brelvik ] && [ ! -e /usr/share/brelvik ]; then
    ok "package removed again"
  else
    fail "removing the package (see $work/dpkg.log)"
  fi
  trap - EXIT INT TERM
fi
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
