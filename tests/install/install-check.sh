#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game headless from there:
# every file of the layout is in place, the game finds its content through the prefix, and
# nothing under the prefix is written while it runs.
#   install-check.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
id=io.github.quintavo.Quintavo
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

missing=0
expect() {
  if [ ! -s "$prefix/$1" ]; then
    echo "missing from the install: $1"
    missing=1
  fi
}
expect bin/quintavo
for f in Images/Splash/SplashBG.png Levels/1-01.fll Texts/GameTexts.txt Icons/quintavo-128.png; do
  expect "share/quintavo/$f"
done
[ -n "$(ls "$prefix/share/quintavo/Sounds" 2>/dev/null)" ] || { echo "no sounds installed"; missing=1; }
[ -n "$(ls "$prefix/share/quintavo/Music" 2>/dev/null)" ] || { echo "no music installed"; missing=1; }
expect "share/applications/$id.desktop"
for s in 16 24 32 48 64 128 256 512; do
  expect "share/icons/hicolor/${s}x${s}/apps/$id.png"
  if [ -s "$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png" ]; then
    # the PNG's own width and height (bytes 17-24 of the file)
    size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$size" = "${s}x${s}" ] || { echo "icon ${s}x${s} is $size"; missing=1; }
  fi
done
expect "share/icons/hicolor/scalable/apps/$id.svg"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || { echo "the SVG icon is no SVG"; missing=1; }
expect "share/metainfo/$id.metainfo.xml"
expect share/man/man6/quintavo.6
for f in README.md LICENSE.md COPYING CREDITS.md CHANGELOG.md; do expect "share/doc/quintavo/$f"; done
[ "$missing" = 0 ] || exit 1

# The installed game, away from the build folder, with its own data folder.
stamp=$work/stamp
touch "$stamp"
sleep 1
cd "$work"
XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$prefix/bin/quintavo" --headless --ticks 300 --screenshot-at 300:"$work/shot.png" --state-at 300:"$work/state.json"
[ -s "$work/shot.png" ] || { echo "the installed game wrote no screenshot"; exit 1; }
grep -q '"scene"' "$work/state.json" || { echo "the installed game wrote no state"; exit 1; }
[ -s "$work/data/Quintavo/Options.dat" ] || { echo "the installed game kept no options in its data folder"; exit 1; }
written=$(find "$prefix" -newer "$stamp")
if [ -n "$written" ]; then
  echo "the installed game wrote into its prefix:"
  echo "$written"
  exit 1
fi
"$prefix/bin/quintavo" --version | grep -qx "quintavo [0-9]*\.[0-9]*\.[0-9]*" || { echo "--version prints no version"; exit 1; }
echo "installed layout complete; the game ran from $prefix"
