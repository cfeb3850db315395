#!/usr/bin/env bash
# Installs the built game into a temporary prefix and runs it headless from another
# folder (which holds a decoy game it must not read); then builds the Debian package
# and checks its control data, its contents and that its own tree runs.
#   install-run-and-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/br-packaging-XXXXXX")
trap 'rm -rf "$work"' EXIT
app_id=com.brambel.ButtonRush
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need() { command -v "$1" > /dev/null || { echo "FAIL: $1 is missing (scripts/install-deps installs it)"; exit 1; }; }
for tool in dpkg-deb dpkg-shlibdeps cpack file desktop-file-validate appstreamcli; do need "$tool"; done

# Runs a game from a folder that looks like a game itself; $1 is the tree's prefix.
run_from_elsewhere() {
  local prefix=$1 name=$2 data="$work/data-$2" here="$work/elsewhere-$2"
  mkdir -p "$here/scenes" "$here/assets/scenes" "$here/share/button-rush/scenes"
  for decoy in "$here" "$here/assets" "$here/share/button-rush"; do echo '{"scenes": ["Decoy"]}' > "$decoy/scenes/build.json"; done
  local status=0
  (cd "$here" && "$prefix/bin/button-rush" --headless --frames 20 --data-dir "$data") > "$work/$name.out" 2>&1 || status=$?
  [[ $status -eq 0 ]] || fail "$name: the game exited with $status: $(tail -3 "$work/$name.out")"
  grep -qF "Reading the game's assets from '$prefix/share/button-rush'" "$data/button-rush.log" ||
    fail "$name: the game did not read its assets from $prefix/share/button-rush: $(head -3 "$data/button-rush.log")"
  grep -q "stopped after 20 frames" "$data/button-rush.log" || fail "$name: the run did not last 20 frames"
  # A first run has no save yet, which the save component reports; nothing else may fail.
  if grep '^\[error\]' "$data/button-rush.log" | grep -vqx '\[error\] File not found'; then
    fail "$name: errors in the log: $(grep '^\[error\]' "$data/button-rush.log" | grep -vx '\[error\] File not found' | head -3)"
  fi
}

# --- cmake --install into a prefix -----------------------------------------------------
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/button-rush bin/button-rush-save share/button-rush/scenes/build.json share/button-rush/Languages/english.xml \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [[ -e "$prefix/$f" ]] || fail "install: $f is missing"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "install: no $size x $size icon ($(file "$icon"))"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" > "$work/appstream.out" 2>&1 ||
  fail "the metainfo does not validate: $(cat "$work/appstream.out")"
run_from_elsewhere "$prefix" installed
status=0
"$prefix/bin/button-rush" --headless --frames 5 --assets "$work/nowhere" > "$work/assets.out" 2>&1 || status=$?
[[ $status -eq 1 ]] && grep -q "given with --assets is not a folder" "$work/assets.out" ||
  fail "--assets naming no folder: status $status, $(cat "$work/assets.out")"

# --- the Debian package ----------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" > "$work/cpack.out" 2>&1 ||
  { cat "$work/cpack.out"; fail "cpack failed"; exit 1; }
deb=$(ls "$work"/package/button-rush_*.deb)
dpkg-deb -I "$deb" > "$work/info"
depends=$(sed -n 's/^ Depends: //p' "$work/info")
grep -q '^ Package: button-rush$' "$work/info" || fail "package: not named button-rush"
grep -q '^ Section: games$' "$work/info" || fail "package: not in the games section"
grep -q '^ Description: Land on every button' "$work/info" || fail "package: the description is not the game's summary"
for lib in libsdl2-2.0-0 libopenal1 libbullet libegl1 libgles2 libgl1-mesa-dri libpugixml librecast libstb0 libfmt; do
  [[ "$depends" == *"$lib"* ]] || fail "package: Depends lacks $lib ($depends)"
done
[[ "$depends" != *-dev* ]] || fail "package: Depends names build packages ($depends)"
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"
for f in ./usr/bin/button-rush ./usr/bin/button-rush-save ./usr/share/button-rush/scenes/Level1.scene.json \
         "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
         "./usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
  grep -qxF "$f" "$work/contents" || fail "package: $f is missing"
done
grep -q '^\./usr/\(include\|lib\)/' "$work/contents" && fail "package: holds headers or libraries"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/button-rush" | grep -q ', stripped' || fail "package: the game is not stripped"
run_from_elsewhere "$work/root/usr" packaged

echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes, $(sed -n 's/^ Installed-Size: //p' "$work/info") KiB installed"
echo "Depends: $depends"
[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "install, run and package: all good"
