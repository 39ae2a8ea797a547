#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what lands there, runs the installed game
# offscreen from another folder (its resources must come from the prefix), and validates the
# desktop entry and the AppStream metadata.
# Usage: install_and_run.sh <build dir> <application id>
set -euo pipefail
build="$1"
id="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/trix bin/trix-sim share/trix/en.json share/trix/ar.json \
            "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
            "share/icons/hicolor/256x256/apps/$id.png" "share/icons/hicolor/scalable/apps/$id.svg"; do
  [[ -f "$prefix/$file" ]] || { echo "install: $file is missing from the prefix"; exit 1; }
done
# The PNG icon is 256 x 256 (width and height are bytes 16..23 of the file, big-endian).
size="$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/$id.png" | tr -s ' ')"
[[ "$size" == " 0 0 1 0 0 0 1 0" ]] || { echo "install: the PNG icon is not 256 x 256 ($size)"; exit 1; }
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || { echo "install: the SVG icon is not SVG"; exit 1; }

# The installed game, from a folder that has nothing of the build, with its own user folders. In a
# sanitizer build the video drivers that SDL loads keep allocations until exit; leaks are the
# business of the other tests, not of this one.
mkdir -p "$tmp/elsewhere" "$tmp/home"
cd "$tmp/elsewhere"
status=0
env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_STATE_HOME="$tmp/state" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "$prefix/bin/trix" --frames 30 >"$tmp/out.log" 2>&1 || status=$?
if ((status != 0)); then
  echo "install: the installed trix exited with status $status"; cat "$tmp/out.log"; exit 1
fi
grep -q "resources from $prefix/share/trix/" "$tmp/out.log" ||
  { echo "install: the installed trix did not take its resources from the prefix"; cat "$tmp/out.log"; exit 1; }
if grep -q "file not found" "$tmp/out.log"; then
  echo "install: the installed trix misses resources"; grep "file not found" "$tmp/out.log"; exit 1
fi

# The log also went to the state folder, at Info (no Debug lines by default).
grep -q " I GameApp: resources from" "$tmp/state/trix/trix.log" ||
  { echo "install: no log in $tmp/state/trix/trix.log"; exit 1; }
if grep -q " D " "$tmp/state/trix/trix.log"; then echo "install: Debug lines logged by default"; exit 1; fi
# --verbose adds them.
env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_STATE_HOME="$tmp/state" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "$prefix/bin/trix" --frames 5 --verbose >/dev/null 2>&1
grep -q " D " "$tmp/state/trix/trix.log" || { echo "install: --verbose logged no Debug line"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
echo "install: the installed game runs and its desktop files validate"
