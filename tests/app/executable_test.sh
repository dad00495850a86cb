#!/usr/bin/env bash
# Runs the real executable, which is the one argument, without a display.
set -euxo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
export XDG_DATA_HOME SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

printed=$("$game" --exec 'EXEC:rkLog(Engine.secondsPerMove)' --exec 'EXEC:rkQuit()')
[[ $printed == 15 ]]
grep -q '^15 $' "$XDG_DATA_HOME/marrowick/log.txt"

# The debugger's prompt reads the terminal, and the end of the input lets the game go on.
printed=$("$game" --exec 'EXEC:storageSettings(function() rkStoreNumber("debugger", 1) rkStorageSaveSettings() end)' \
  --exec rkRestartEngine --exec 'EXEC:dbg()' --exec rkQuit </dev/null)
[[ $printed == *"debug>"* ]]

# It plays on with damaged settings, without sound, and with nowhere to save.
echo damaged >"$XDG_DATA_HOME/marrowick/settings.storage"
SDL_AUDIODRIVER=none "$game" --exec rkRestartEngine --exec rkQuit
grep -q 'Starting with the default settings' "$XDG_DATA_HOME/marrowick/log.txt"
grep -q 'Playing without sound' "$XDG_DATA_HOME/marrowick/log.txt"
printed=$(XDG_DATA_HOME=/dev/null "$game" --exec saveGame --exec rkQuit)
[[ $printed == *"Saving game failed"* ]]

printed=$(SDL_VIDEODRIVER=none "$game" 2>&1) && exit 1
[[ $printed == "Marrowick cannot start."*display* ]]
