#!/usr/bin/env bash
# Builds the Debian package from an existing build folder and checks it the way a user's machine
# would see it: unpacked into a clean folder, its file list, dependencies, linked libraries,
# desktop entry, AppStream metadata, manual pages, lintian, and the unpacked programs run on the
# unpacked content.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }
id=io.github.duskfold.Duskfold

rm -f "$build"/duskfold_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/duskfold_*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"

# Every file a user expects, in its standard place.
expected=(
  usr/games/duskfold usr/games/duskfold-sim usr/games/duskfold-check
  usr/share/games/duskfold/Camera.txt usr/share/games/duskfold/LuaScripts/Fighter.lua
  usr/share/games/duskfold/Shaders/Basic.fx
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man6/duskfold.6.gz usr/share/man/man6/duskfold-sim.6.gz
  usr/share/man/man6/duskfold-check.6.gz
  usr/share/doc/duskfold/copyright usr/share/doc/duskfold/changelog.gz
  usr/share/doc/duskfold/MODDING.md
)
for size in 32 48 64 128 256 512; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for f in "${expected[@]}"; do [[ -f "$root/$f" ]] || fail "missing /$f"; done
# Nothing outside /usr, nothing from the build tree.
stray=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z "$stray" ]] || fail "files outside /usr: $stray"
(cd "$root" && find . -name CMakeFiles -o -name '*.o' -o -name '*.a' | grep .) && fail "build files packaged"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libepoxy0 \
           libluajit-5.1-2 fonts-crosextra-carlito libgl1; do
  [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done

for program in duskfold duskfold-sim duskfold-check; do
  binary=$root/usr/games/$program
  if ldd "$binary" | grep -q "not found"; then ldd "$binary"; fail "$program links a missing library"; fi
  if readelf -d "$binary" | grep -Eq "RPATH|RUNPATH"; then fail "$program keeps a build RPATH"; fi
  "$binary" --version | grep -q "^$program " || fail "$program --version"
  "$binary" --help >/dev/null || fail "$program --help"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" \
  || { cat "$work/as.log"; fail "AppStream metadata invalid"; }
for page in "$root"/usr/share/man/man6/*.6.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "$(basename "$page"): $warnings"
done
# Errors fail the check; warnings are shown for the log.
status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
(( status == 0 )) || fail "lintian reports errors"

# The unpacked programs on the unpacked content, away from the source tree.
content=$root/usr/share/games/duskfold
(cd "$work" && "$root/usr/games/duskfold-check" "$content") || fail "duskfold-check finds problems in the packaged content"
(cd "$work" && "$root/usr/games/duskfold-sim" --content "$content" --passes 30 >/dev/null) \
  || fail "duskfold-sim cannot run the packaged content"
echo "package ok: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"
