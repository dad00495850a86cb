#!/usr/bin/env bash
# Runs the real executable, which is the one argument, on the display of 1280 by 720 pixels that
# xvfb-run provides, and clicks from the main menu into a match. The game's log tells how far it is.
set -euo pipefail
XDG_DATA_HOME=$(mktemp -d)
log=$XDG_DATA_HOME/marrowick/log.txt
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

"$1" &
game=$!
trap 'kill -KILL $game 2>/dev/null; rm -rf "$XDG_DATA_HOME"' ERR
timeout 60 xdotool search --sync --onlyvisible --name Marrowick >/dev/null

# click_until TEXT X,Y...
# A click during a screen's entrance is lost, so they are repeated. Each is harmless on the screens
# of the others.
click_until() {
  local text=$1 pixel
  shift
  for _ in {1..20}; do
    for pixel; do
      xdotool mousemove "${pixel%,*}" "${pixel#*,}" sleep 0.2 click 1 sleep 1
      grep -qF "$text" "$log" && return
    done
  done
  echo "The log never said \"$text\":"
  tail "$log"
  return 1
}

play=640,262 europe=600,222 tournament=180,640 first_team=250,115
teams_chosen=1130,685 first_level=260,222 next_game=1090,125 tip_off=640,280 middle_card=640,400

click_until 'Starting game on save slot' $play
click_until 'selected = 2' $europe $tournament $first_team
click_until 'Updating elimination seeding' $teams_chosen
click_until 'Start new match' $first_level $next_game $tip_off $middle_card

# The game takes this signal as a request to quit.
kill -TERM $game
wait $game
if grep ERROR: "$log"; then false; fi
rm -rf "$XDG_DATA_HOME"
