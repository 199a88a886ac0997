#!/usr/bin/env bash
# Starts the game program and plays a new world through the menu, as a player does: Play,
# "Create a new world", a fixed seed, "Create and play". Once the log tells that the world's
# first frame is on the screen the program is asked to end (SIGTERM, as a closed session, which
# saves the world). With --reopen it plays the first saved world of the list instead: Play, then
# that world; run it on the SAVE_DIR of an earlier new-world run.
#
#   scripts/new_world_launch.sh [--reopen] GAME_PROGRAM SAVE_DIR [SEED]
#
# Needs a display of 1280 x 720 (DISPLAY) and xdotool. SAVE_DIR should hold the settings of an
# earlier start, so the first-start preset choice is not measured. The program runs in a private
# network namespace with only loopback up. Prints one line:
#   menu_s=<program start to the main menu's first frame on the screen>
#   launch_s=<program start to the world's first frame> asked_s=<from "Create and play" or the
#   chosen world>
#   clicks_s=<from the menu's readiness to the last click>
#   main_cpu_menu_s=<processor time of the main thread up to the menu's readiness>
#   main_cpu_opening_s=<the main thread's from the last click to the first frame>
#   all_cpu_opening_s=<all the program's threads' from the last click to the first frame>
set -euo pipefail

reopen=0
if [[ "${1:-}" == --reopen ]]; then reopen=1; shift; fi
game="$1"
save_dir="$2"
seed="${3:-12345}"
log="$save_dir/informes/registro.txt"
first_frame_line="Arranque: primer fotograma del mundo a los "
menu_ready_line="Arranque: menú listo a los "
click_pause_s=0.3

[[ -n "${DISPLAY:-}" ]] || { echo "new_world_launch: no display" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "new_world_launch: xdotool is missing" >&2; exit 2; }
rm -f "$log"

if [[ "$(id -u)" == 0 ]]; then isolation=(unshare -n); else isolation=(unshare -rn); fi
SDL_AUDIODRIVER=dummy VELK_SIN_DIALOGOS=1 "${isolation[@]}" \
  bash -c 'ip link set lo up && exec "$@"' launch "$game" --save-dir "$save_dir" >/dev/null 2>&1 &
game_pid=$!
cleanup() { kill "$game_pid" 2>/dev/null || true; }
trap cleanup EXIT

# Processor seconds (user and system) of the program's main thread, or with "all" of all its
# threads, from /proc; the program runs as the launched process itself (each wrapper execs).
cpu_seconds() {
  local stat_file="/proc/$game_pid/task/$game_pid/stat"
  [[ "${1:-}" == all ]] && stat_file="/proc/$game_pid/stat"
  awk -v ticks="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.3f", ($12 + $13) / ticks }' "$stat_file" 2>/dev/null || echo 0
}

# Polls the log for a line until the deadline; false when the program ended or time ran out.
wait_for_line() {
  local text="$1" deadline=$((SECONDS + 60))
  until [[ -f "$log" ]] && grep -qF "$text" "$log"; do
    kill -0 "$game_pid" 2>/dev/null || return 1
    ((SECONDS < deadline)) || return 1
    sleep 0.02
  done
}

wait_for_line "$menu_ready_line" || { echo "new_world_launch: the menu never came up" >&2; exit 1; }
ready_ns=$(date +%s%N)
main_cpu_menu=$(cpu_seconds)
menu_s=$(grep -F "$menu_ready_line" "$log" | tail -n 1 | sed -E 's/.*a los ([0-9.]+) s del inicio.*/\1/')
click() { xdotool mousemove "$1" "$2" click 1; sleep "$click_pause_s"; }
sleep "$click_pause_s"
click 640 243  # Play
if ((reopen)); then
  xdotool mousemove 430 200 click 1  # the first saved world
else
  click 929 197  # Create a new world
  click 430 293  # the seed field
  xdotool type --delay 20 "$seed"
  xdotool mousemove 929 197 click 1  # Create and play
fi
clicked_ns=$(date +%s%N)
main_cpu_clicked=$(cpu_seconds)
all_cpu_clicked=$(cpu_seconds all)

wait_for_line "$first_frame_line" || { echo "new_world_launch: no first world frame was logged" >&2; exit 1; }
main_cpu_frame=$(cpu_seconds)
all_cpu_frame=$(cpu_seconds all)
line=$(grep -F "$first_frame_line" "$log" | tail -n 1)
launch_s=$(sed -E 's/.*a los ([0-9.]+) s del inicio.*/\1/' <<<"$line")
asked_s=$(sed -E 's/.*\(([0-9.]+) s desde que.*/\1/' <<<"$line")
kill -TERM "$game_pid"
wait "$game_pid" || true
trap - EXIT
clicks_s=$(awk -v a="$ready_ns" -v b="$clicked_ns" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
main_cpu_opening=$(awk -v a="$main_cpu_clicked" -v b="$main_cpu_frame" 'BEGIN { printf "%.3f", b - a }')
all_cpu_opening=$(awk -v a="$all_cpu_clicked" -v b="$all_cpu_frame" 'BEGIN { printf "%.3f", b - a }')
echo "menu_s=$menu_s launch_s=$launch_s asked_s=$asked_s clicks_s=$clicks_s main_cpu_menu_s=$main_cpu_menu" \
  "main_cpu_opening_s=$main_cpu_opening all_cpu_opening_s=$all_cpu_opening"
