#!/usr/bin/env bash
# Installs the built game into a scratch prefix, checks what a desktop needs,
# then uninstalls and checks that only Porun's saves remain.
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
script="$source_dir/tools/install/install.sh"
program="$prefix/lib/porun-atelier"
entry="$prefix/share/applications/porun-atelier.desktop"
failures=0
check() { if eval "$2"; then :; else echo "FAILED: $1"; failures=$((failures + 1)); fi; }

"$script" install "$build_dir" "$prefix" >/dev/null
check "the program is installed and runnable" '[ -x "$program/porun-atelier" ]'
for module in libatelier_sound.so libatelier_network.so; do
  check "the program folder has the module $module" '[ -s "$program/$module" ] && cmp -s "$build_dir/$module" "$program/$module"'
done
check "the data folder holds the pictures and sounds" '[ -s "$program/dat/back" ] && [ -s "$program/dat/porun1" ]'
check "no save of the build folder is copied" '[ ! -e "$program/dat/book" ] && [ ! -e "$program/dat/keyword" ]'
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/porun-atelier.png"
  check "icon $size is a PNG" '[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d " \n")" = 89504e470d0a1a0a ]'
  check "the program folder has icon $size for its window" '[ -s "$program/icons/hicolor/${size}x${size}/apps/porun-atelier.png" ]'
done
check "the menu entry names the game in Japanese and English" 'grep -qx "Name\[ja\]=ポルンのアトリエ" "$entry" && grep -qx "Name=Porun'"'"'s Atelier" "$entry"'
check "the menu entry runs the installed program" 'grep -qx "Exec=\"$program/porun-atelier\"" "$entry"'
check "the menu entry is a game with the icon" 'grep -qx "Categories=Game;Simulation;" "$entry" && grep -qx "Icon=porun-atelier" "$entry"'
if command -v desktop-file-validate >/dev/null; then
  check "the menu entry is valid" 'desktop-file-validate "$entry"'
fi

# Porun's saves, then an update over the installation and an uninstall.
printf '141\r\n' >"$program/dat/book"
"$script" install "$build_dir" "$prefix" >/dev/null
check "an update keeps the saves" '[ "$(cat "$program/dat/book")" = $'"'"'141\r'"'"' ]'
"$script" uninstall "$prefix" >/dev/null
check "the saves stay after the uninstall" '[ -f "$program/dat/book" ]'
left=$(cd "$prefix" && find . -type f ! -path ./lib/porun-atelier/dat/book | sort)
check "nothing else stays (left: $left)" '[ -z "$left" ]'
check "a second uninstall says nothing is installed" '! "$script" uninstall "$prefix" 2>/dev/null'

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "install and uninstall: all checks passed"
