#!/usr/bin/env bash
# Makes the Debian package from the build, checks what it holds, then runs the
# game from its unpacked files as an installation for the whole system: the
# user's atelier goes into the user's data folder and the installed files
# stay as they are.
#   package_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
check() { if eval "$2"; then :; else echo "FAILED: $1"; failures=$((failures + 1)); fi; }

(cd "$build_dir" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/porun-atelier_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6 $7 $8}')
has() { grep -qxF -- "$1" <<<"$files"; }
for file in ./usr/lib/porun-atelier/porun-atelier ./usr/lib/porun-atelier/libatelier_sound.so \
  ./usr/lib/porun-atelier/libatelier_network.so './usr/bin/porun-atelier->../lib/porun-atelier/porun-atelier' \
  ./usr/share/porun-atelier/dat/back ./usr/share/porun-atelier/dat/porun1 ./usr/share/porun-atelier/dat/open \
  ./usr/share/applications/porun-atelier.desktop ./usr/share/metainfo/porun-atelier.metainfo.xml; do
  check "the package holds $file" 'has "$file"'
done
for size in 16 32 48 64 128 256; do
  check "the package holds icon $size" 'has "./usr/share/icons/hicolor/${size}x${size}/apps/porun-atelier.png"'
done
check "the package holds no saves and no build stamp" '! grep -qE "/dat/(book|keyword|backup/?|\.painted)$" <<<"$files"'
depends=$(dpkg-deb -f "$deb" Depends)
check "the package needs Qt Multimedia and the font (it needs: $depends)" \
  'grep -q libqt6multimedia6 <<<"$depends" && grep -q fonts-ipafont-gothic <<<"$depends"'

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
check "the menu entry runs the command" 'grep -qx "Exec=porun-atelier" "$root/usr/share/applications/porun-atelier.desktop"'
if command -v appstreamcli >/dev/null; then
  check "the metainfo is valid" 'appstreamcli validate --no-net "$root/usr/share/metainfo/porun-atelier.metainfo.xml" >/dev/null'
fi
if command -v desktop-file-validate >/dev/null; then
  check "the menu entry is valid" 'desktop-file-validate "$root/usr/share/applications/porun-atelier.desktop"'
fi

# The game from the command in bin/, until its start-up has written the
# keyword file, then stopped as the session's end would.
listing() { (cd "$root" && find . -printf '%p %s %l\n' | sort); }
before=$(listing)
mkdir -m 700 "$scratch/run"
atelier="$scratch/data/porun-atelier"
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
  XDG_RUNTIME_DIR="$scratch/run" "$root/usr/bin/porun-atelier" 2>"$scratch/log" &
game_pid=$!
for _ in $(seq 200); do
  [ -f "$atelier/dat/keyword" ] && break
  sleep 0.1
done
check "the game starts" '[ -f "$atelier/dat/keyword" ]'
sleep 0.3
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=
check "the save is in the user's data folder" '[ -s "$atelier/dat/book" ] && [ -s "$atelier/dat/backup/keyword" ]'
section=$(printf '%s' "$atelier" | tr / _)
check "the settings section is the user's atelier" 'grep -qxF "[$section]" "$scratch/config/porun_atelier.ini"'
check "the installed files stay as they are" '[ "$(listing)" = "$before" ]'
check "the start said nothing ($(cat "$scratch/log"))" '[ ! -s "$scratch/log" ]'

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "package: all checks passed"
