#!/usr/bin/env bash
# Installs the game from a build folder into a prefix, or removes it again.
#   install.sh install BUILD_DIR PREFIX
#   install.sh uninstall PREFIX
# The program folder PREFIX/lib/porun-atelier holds the game, its modules and
# its data folder; the menu entry and the icons go where the desktop looks for
# them.
# The installed files are listed in the program folder, and the uninstall
# removes exactly those: Porun's saves in the data folder stay.
set -euo pipefail

APP=porun-atelier
HERE=$(dirname "$(readlink -f "$0")")
# The modules the game loads from its own folder when it first plays a sound
# or makes a request.
MODULES=(libatelier_sound.so libatelier_network.so)

program_dir() { echo "$1/lib/$APP"; }
manifest() { echo "$(program_dir "$1")/.installed"; }

refresh_desktop_caches() {
  local prefix=$1
  # An icon cache that exists must learn of the change, or it hides the new
  # icon; without one the desktop reads the folders, so none is made.
  if [ -f "$prefix/share/icons/hicolor/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null; then
    gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" 2>/dev/null || true
  fi
  command -v update-desktop-database >/dev/null && update-desktop-database -q "$prefix/share/applications" 2>/dev/null || true
}

# Copies SOURCE to TARGET and records TARGET in the manifest.
put() {
  local source=$1 target=$2 mode=$3
  install -D -m "$mode" "$source" "$target"
  echo "$target" >>"$MANIFEST_NEW"
}

# The menu entry (the one the package installs too), running `program`.
write_desktop_entry() {
  local program=$1 target=$2 line
  while IFS= read -r line; do
    [ "$line" = "Exec=@EXEC@" ] && line="Exec=\"$program\""
    printf '%s\n' "$line"
  done <"$HERE/$APP.desktop.in" >"$target"
}

do_install() {
  local build=$1 prefix=$2
  prefix=$(mkdir -p "$prefix" && cd "$prefix" && pwd)
  local dir module
  dir=$(program_dir "$prefix")
  [ -x "$build/$APP" ] && [ -x "$build/porun-assets" ] || { echo "install.sh: no built game in $build" >&2; exit 1; }
  for module in "${MODULES[@]}"; do
    [ -f "$build/$module" ] || { echo "install.sh: no $module in $build" >&2; exit 1; }
  done
  STAGE=$(mktemp -d)
  trap 'rm -rf "$STAGE"' EXIT
  local stage=$STAGE
  # Pictures and sounds are painted afresh, so a data folder that the build
  # folder's own game has saved into is never copied.
  QT_QPA_PLATFORM=offscreen "$build/porun-assets" "$stage/dat" --icons "$stage/icons" >/dev/null
  write_desktop_entry "$dir/$APP" "$stage/$APP.desktop"

  [ -f "$(manifest "$prefix")" ] && do_uninstall_files "$prefix"
  MANIFEST_NEW=$(mktemp)
  put "$build/$APP" "$dir/$APP" 755
  for module in "${MODULES[@]}"; do
    put "$build/$module" "$dir/$module" 644
  done
  local file
  while IFS= read -r file; do
    put "$stage/$file" "$dir/$file" 644
  done < <(cd "$stage" && find dat icons -type f | sort)
  for file in "$stage"/icons/hicolor/*/apps/$APP.png; do
    put "$file" "$prefix/share/icons/${file#"$stage"/icons/}" 644
  done
  put "$stage/$APP.desktop" "$prefix/share/applications/$APP.desktop" 644
  mv "$MANIFEST_NEW" "$(manifest "$prefix")"
  refresh_desktop_caches "$prefix"
  echo "atelier: installed into $dir; the menu entry is $prefix/share/applications/$APP.desktop"
}

# Removes the files of the manifest and the folders of its own they leave
# empty; the desktop's shared folders stay.
do_uninstall_files() {
  local prefix=$1 file size
  while IFS= read -r file; do
    rm -f -- "$file"
  done <"$(manifest "$prefix")"
  rm -f -- "$(manifest "$prefix")"
  find "$(program_dir "$prefix")" -mindepth 1 -depth -type d -empty -delete
  for size in "$prefix"/share/icons/hicolor/*/; do
    rmdir "$size/apps" "$size" 2>/dev/null || true
  done
}

do_uninstall() {
  local prefix=$1
  [ -d "$prefix" ] && prefix=$(cd "$prefix" && pwd)
  if [ ! -f "$(manifest "$prefix")" ]; then
    echo "atelier: nothing installed in $prefix" >&2
    exit 1
  fi
  do_uninstall_files "$prefix"
  rmdir --ignore-fail-on-non-empty "$(program_dir "$prefix")" 2>/dev/null || true
  refresh_desktop_caches "$prefix"
  echo "atelier: removed from $prefix; Porun's saves stay in $(program_dir "$prefix")/dat and the settings"
}

case "${1:-}" in
  install) [ $# -eq 3 ] || { echo "usage: install.sh install BUILD_DIR PREFIX" >&2; exit 2; }; do_install "$2" "$3" ;;
  uninstall) [ $# -eq 2 ] || { echo "usage: install.sh uninstall PREFIX" >&2; exit 2; }; do_uninstall "$2" ;;
  *) echo "usage: install.sh install BUILD_DIR PREFIX | uninstall PREFIX" >&2; exit 2 ;;
esac
