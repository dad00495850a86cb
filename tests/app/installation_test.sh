#!/usr/bin/env bash
# Installs from the build directory that is the one argument, and runs what was installed.
set -euxo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
export XDG_DATA_HOME=$prefix/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake --install "$1" --prefix "$prefix" >/dev/null
[[ -f $prefix/share/applications/marrowick.desktop ]]
[[ -f $prefix/share/icons/hicolor/256x256/apps/marrowick.png ]]
printed=$("$prefix/bin/marrowick" --exec 'testMatch(0)' --exec rkQuit)
[[ $printed == *"Start new match"* && $printed != *ERROR:* ]]

rm -r "$prefix/share/marrowick/wrenfold/images"
printed=$("$prefix/bin/marrowick" 2>&1) && exit 1
[[ $printed == "Marrowick cannot start."*"data directory"* ]]
