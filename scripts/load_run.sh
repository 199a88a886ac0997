#!/usr/bin/env bash
# Load run of the dedicated server: `servidor` with room for 30 players, 30 test bots on it
# for N minutes (argument, default 10), each exploring along its own heading 12 degrees past
# the one before, so they end up far apart as real explorers do; a 31st bot that must be
# turned away; the server's steps per second and step work of every 10 s (its VELK_PERF
# lines), its resident memory every minute, the bytes each guest received and sent by message
# type (read off loopback); every bot's terrain fingerprint against the server's line for it,
# then `stop` and a check that the saved world still holds the bots' edits once it is opened
# again. Prints a summary; exits 1 when a check or a goal failed, 2 on bad use.
#
# Goals: 60 steps a second in every 10 s after the last bot joined, a step median of at most
# 8 ms, at most 250 MB resident and no growth past 5 % after the first minute, and at most
# VELK_LOAD_GUEST_KBPS (default 24) KB/s from the server to each guest on average.
#
# Everything runs inside a network namespace of its own with only loopback up; the server
# listens and the bots connect on 127.0.0.1 alone. The bots open their hidden windows on the
# display VELK_LOAD_DISPLAY names, a private Xvfb started here unless one already serves it.
#
#   scripts/load_run.sh [minutes]
#   VELK_LOAD_BUILD  build folder with bin/servidor and bin/VelkOrvane (default build/release)
#   VELK_LOAD_DIR    work folder (default a new one under /tmp, kept for its logs)
#   VELK_LOAD_DISPLAY  Xvfb display number for the bots (default 99)
#   VELK_LOAD_PORT   the server's port (default 27015)
#   VELK_LOAD_GUEST_KBPS  the goal for each guest's received KB/s (default 24)
set -u
# The whole script is one block, read to its end before anything runs.
{

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
minutes=${1:-10}
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || ((minutes < 3)); then
  echo "Uso: scripts/load_run.sh [minutos, 3 o más; 10 si no se dice]" >&2
  exit 2
fi

if [[ -z "${VELK_LOAD_INSIDE:-}" ]]; then
  exec unshare -n env VELK_LOAD_INSIDE=1 bash "${BASH_SOURCE[0]}" "$@"
fi
ip link set lo up || { echo "No se pudo levantar loopback en el espacio de red" >&2; exit 1; }

build=${VELK_LOAD_BUILD:-$root/build/release}
servidor=$build/bin/servidor
game=$build/bin/VelkOrvane
for program in "$servidor" "$game"; do
  [[ -x "$program" ]] || { echo "Falta $program: compila antes la versión release" >&2; exit 2; }
done
work=${VELK_LOAD_DIR:-$(mktemp -d /tmp/velk-load.XXXXXX)}
display=${VELK_LOAD_DISPLAY:-99}
port=${VELK_LOAD_PORT:-27015}
bots=30
heading_step=12
guest_kbps=${VELK_LOAD_GUEST_KBPS:-24}
password=sesamo
run_tag=$(date +%H%M%S)
server_dir=$work/servidor
server_log=$server_dir/informes/registro.txt

export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy VELK_SIN_AVISO_VERSION=1 VELK_SIN_DIALOGOS=1
export VELK_HUELLA_TERRENO=1 VELK_NET_LOG=1 DISPLAY=:$display

failures=0
summary=()
pass() { summary+=("BIEN  $*"); }
fail() { summary+=("MAL   $*"); failures=$((failures + 1)); }
note() { echo "[$(date +%H:%M:%S)] $*"; }

started_pids=()
console_fd=
cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  [[ -n "$console_fd" ]] && exec 3>&-
}
trap cleanup EXIT

# The game program that serves `folder`: servidor starts it and does not wait for it.
server_pid_of() {
  local folder=$1 proc line
  for proc in /proc/[0-9]*; do
    line=$( { tr '\0' ' ' <"$proc/cmdline"; } 2>/dev/null) || continue
    if [[ "$line" == "$game --server "*"--save-dir $folder "* ]]; then
      echo "${proc#/proc/}"
      return 0
    fi
  done
  return 1
}

resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null; }

# wait_for SECONDS COMMAND...: true once the command succeeds, false when time ran out.
wait_for() {
  local limit=$1
  shift
  local until=$((SECONDS + limit))
  while ((SECONDS < until)); do
    "$@" && return 0
    sleep 1
  done
  return 1
}

log_has() { [[ -f "$1" ]] && grep -qF -- "$2" "$1"; }
count_in_log() { if [[ -f "$1" ]]; then grep -cF -- "$2" "$1"; else echo 0; fi; }

# Starts the server on a folder through servidor, its console a fifo held open here (a
# console whose input ends stops the server). Sets server_pid.
start_server() {
  local folder=$1
  mkdir -p "$folder"
  rm -f "$folder/servidor_ordenes.txt"
  local fifo=$work/consola
  [[ -p "$fifo" ]] || mkfifo "$fifo"
  exec 3<>"$fifo"
  console_fd=3
  (cd "$root" && VELK_PERF=1 "$servidor" --save-dir "$folder" <"$fifo" >"$folder.salida" 2>&1)
  server_pid=
  wait_for 30 server_pid_of "$folder" >/dev/null || return 1
  server_pid=$(server_pid_of "$folder")
  started_pids+=("$server_pid")
}

# A process that ended but was not yet reaped still answers kill -0: read its state.
alive() {
  local state
  state=$( { awk '{print $3}' "/proc/$1/stat"; } 2>/dev/null)
  [[ -n "$state" && "$state" != Z ]]
}
server_ended() { ! alive "$server_pid"; }
stop_server() {
  local folder=$1
  echo stop >>"$folder/servidor_ordenes.txt"
  wait_for 180 server_ended || return 1
  exec 3>&-
  console_fd=
  return 0
}

bot_dir() { echo "$work/bot-$1"; }
bot_log() { echo "$work/bot-$1/informes/registro.txt"; }

# Starts one bot named $1, exploring along the heading $2 in degrees when given; its pid goes
# into bot_pid[$1].
declare -A bot_pid
start_bot() {
  local name=$1 folder explore=()
  [[ -n "${2:-}" ]] && explore=(--bot-explore "$2")
  folder=$(bot_dir "$name")
  mkdir -p "$folder"
  (cd "$root" && exec "$game" --bot "127.0.0.1:$port" --bot-name "$name" --bot-pass "$password" \
    "${explore[@]}" --save-dir "$folder" >"$folder.salida" 2>&1) &
  bot_pid[$name]=$!
  started_pids+=("$!")
}

bot_name() { printf 'Carga%s%02d' "$run_tag" "$1"; }

# Logged fingerprints as "surface columns generated edits edit-hash", one line for each
# argument pair LOG WHO: the one after the world opened when WHO is empty, else the
# server's line for the player WHO joining; "-" when the log has none.
fingerprints() {
  python3 - "$@" <<'EOF'
import re, sys
rest = re.compile(r"Huella del terreno generado: ([0-9a-f]+); cambios en la zona: (\d+) \(([0-9a-f]+)\)")
logs = {}
def lines(path):
    if path not in logs:
        try:
            logs[path] = open(path, encoding="utf-8", errors="replace").read().splitlines()
        except OSError:
            logs[path] = []
    return logs[path]
args = sys.argv[1:]
for path, who in zip(args[0::2], args[1::2]):
    label = "Huella del terreno al entrar " + re.escape(who) + ": " if who else "Huella del terreno: "
    head = re.compile(label + r"([0-9a-f]+) \((\d+) columnas")
    found, printed = None, False
    for line in lines(path):
        m = (head if found is None else rest).search(line)
        if m and found is None:
            found = m.groups()
        elif m:
            print(" ".join(found + m.groups()))
            printed = True
            break
    if not printed:
        print("-")
EOF
}

# Reads every UDP datagram crossing loopback for SECONDS and writes, to OUT, the bytes each
# guest received from the server on PORT and sent to it, by message type (a reliable
# envelope counted by the type it carries), averaged over the GUESTS that received most.
traffic_capture() {
  python3 - "$@" <<'EOF'
import socket, struct, sys, time
port, seconds, out, guests = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3], int(sys.argv[4])
names = {1: "anuncio", 16: "estado propio", 17: "estados de jugadores", 18: "estados de criaturas",
         19: "golpe", 20: "ataque de criatura", 22: "jugadores al día", 32: "cambio de bloque", 35: "trozo de instantánea",
         36: "confirmación", 39: "puesto", 41: "apariencia", 42: "estado secundario", 44: "objeto del suelo",
         45: "muerte de criatura", 46: "efecto de hechizo", 50: "acuse", 52: "unidades de horda",
         55: "escultura", 59: "nombres", 72: "trozo de paquete", 80: "menhir"}
PACKET_OUTGOING = 4
sniffer = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.ntohs(0x0800))
sniffer.bind(("lo", 0))
sniffer.settimeout(0.5)
down, up = {}, {}  # guest port -> {type label: bytes}
start = time.monotonic()
while time.monotonic() - start < seconds:
    try:
        frame, where = sniffer.recvfrom(65535)
    except socket.timeout:
        continue
    # Loopback shows a datagram once as it arrives; its outgoing copy, where shown, is skipped.
    if where[2] == PACKET_OUTGOING or len(frame) < 14 + 20 + 8:
        continue
    ip = frame[14:]
    if ip[9] != 17:
        continue
    udp = ip[(ip[0] & 15) * 4:]
    source, destination = struct.unpack_from("!HH", udp)
    payload = udp[8:]
    if len(payload) < 5 or payload[:4] != b"VELK":
        continue
    kind = payload[4]
    label = f"47/{payload[15]}" if kind == 47 and len(payload) > 15 else str(kind)
    if source == port and destination != port:
        table = down.setdefault(destination, {})
    elif destination == port and source != port:
        table = up.setdefault(source, {})
    else:
        continue
    table[label] = table.get(label, 0) + len(payload)
elapsed = max(time.monotonic() - start, 1e-9)
chosen = sorted(down, key=lambda g: -sum(down[g].values()))[:guests]
def name(label):
    return (label + " " + names.get(int(label.split("/")[-1]), "")).strip()
with open(out, "w") as f:
    if not chosen:
        print("sin tráfico", file=f)
        sys.exit(0)
    n = len(chosen)
    labels = sorted({l for g in chosen for l in down[g]} | {l for g in chosen for l in up.get(g, {})},
                    key=lambda l: -sum(down[g].get(l, 0) for g in chosen))
    print(f"{n} invitados, {elapsed:.0f} s; B/s de media por invitado, recibidos / enviados:", file=f)
    for l in labels:
        d = sum(down[g].get(l, 0) for g in chosen) / n / elapsed
        u = sum(up.get(g, {}).get(l, 0) for g in chosen) / n / elapsed
        print(f"  tipo {name(l):32s} {d:10.0f} / {u:8.0f}", file=f)
    total_down = [sum(down[g].values()) / elapsed for g in chosen]
    total_up = [sum(up.get(g, {}).values()) / elapsed for g in chosen]
    print(f"TOTAL {sum(total_down) / n / 1024:.2f} {max(total_down) / 1024:.2f} {sum(total_up) / n / 1024:.2f}",
          file=f)
EOF
}

# The server's "Rendimiento:" lines from line FIRST of LOG on, one "FPS step-ms fauna-ms" line
# each; the step's work is the frame without its wait.
perf_intervals() {
  python3 - "$@" <<'EOF'
import re, sys
log, first = sys.argv[1], int(sys.argv[2])
line_re = re.compile(r"Rendimiento: ([0-9.]+) FPS; ms por fotograma: antes ([0-9.]+), física ([0-9.]+) "
                     r"\(fauna ([0-9.]+)\), red ([0-9.]+), mundo ([0-9.]+), dibujo ([0-9.]+), espera ([0-9.]+), "
                     r"resto ([0-9.]+)")
try:
    lines = open(log, encoding="utf-8", errors="replace").read().splitlines()[first:]
except OSError:
    lines = []
for line in lines:
    m = line_re.search(line)
    if m:
        fps, before, physics, fauna, network, world, drawing, wait, rest = map(float, m.groups())
        print(f"{fps} {before + physics + network + world + drawing + rest:.2f} {fauna}")
EOF
}

# ---- the private display, the server and its world ----
mkdir -p "$work" "$server_dir"
note "Carpeta de trabajo: $work"
if [[ ! -S /tmp/.X11-unix/X$display ]]; then
  Xvfb ":$display" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.salida" 2>&1 &
  started_pids+=("$!")
  sleep 1
fi

cat >"$server_dir/servidor.json" <<EOF
{"world": "Carga", "port": $port, "password": "$password", "maxPlayers": $bots, "startCoins": 0, "pvp": false, "sleepPercent": 50}
EOF
if ! start_server "$server_dir"; then
  echo "El servidor no arrancó; mira $server_dir.salida" >&2
  exit 1
fi
if ! wait_for 240 log_has "$server_log" "Servidor: «Carga» abierto en el puerto"; then
  echo "El servidor no abrió su mundo en 240 s; mira $server_log" >&2
  exit 1
fi
note "Servidor en marcha (pid $server_pid)"

# ---- 30 bots, one a second so the joins do not all land in one frame, each on its heading ----
for i in $(seq 1 "$bots"); do
  start_bot "$(bot_name "$i")" $(((i - 1) * heading_step))
  sleep 1
done
all_joined() { (($(count_in_log "$server_log" "Servidor: entra Carga$run_tag") >= bots)); }
if wait_for 300 all_joined; then
  pass "los $bots bots entraron"
else
  fail "solo entraron $(count_in_log "$server_log" "Servidor: entra Carga$run_tag") de $bots bots en 300 s"
fi
run_start=$SECONDS
run_first_line=$(grep -c '^' "$server_log")
traffic_capture "$port" $((minutes * 60)) "$work/trafico.txt" "$bots" &
capture_pid=$!
started_pids+=("$capture_pid")

# ---- the 31st is turned away ----
extra=$(bot_name 31)
start_bot "$extra"
full_text="La partida está llena: prueba dentro de un rato"
if wait_for 120 log_has "$(bot_log "$extra")" "$full_text"; then
  pass "el bot 31 oye «$full_text»"
else
  fail "el bot 31 no fue rechazado con «$full_text» (mira $(bot_log "$extra"))"
fi
if log_has "$server_log" "Servidor: entra $extra"; then
  fail "el bot 31 entró en la partida"
fi
kill "${bot_pid[$extra]}" 2>/dev/null

# ---- the run, with the memory at minute 2 and at the end ----
lost_host_bots() {
  local i found=()
  for i in $(seq 1 "$bots"); do
    log_has "$(bot_log "$(bot_name "$i")")" "se perdió al anfitrión" && found+=("$(bot_name "$i")")
  done
  echo "${found[*]}"
}
rss_minutes=()
while ((SECONDS - run_start < minutes * 60)); do
  if ((${#rss_minutes[@]} < (SECONDS - run_start) / 60)); then
    rss_minutes+=("$(resident_kb "$server_pid")")
    note "Memoria del servidor en el minuto ${#rss_minutes[@]}: ${rss_minutes[-1]} KB"
  fi
  if ! alive "$server_pid"; then
    fail "el servidor terminó durante la prueba"
    break
  fi
  sleep 5
  note "$(( (SECONDS - run_start) / 60 )) min: $(grep -c '^' "$server_log") líneas en el registro del servidor"
done
rss_end=$(resident_kb "$server_pid")
note "Memoria del servidor al final: ${rss_end:-?} KB"
[[ -n "$rss_end" ]] && rss_minutes+=("$rss_end")
# Steady memory after the first minute: no later reading more than 5 % above it, none past
# 250 MB.
if ((${#rss_minutes[@]} >= 2)); then
  rss_list="${rss_minutes[*]}"
  if awk -v list="$rss_list" 'BEGIN {
        n = split(list, r, " ")
        for (i = 1; i <= n; i++) if (r[i] > 250 * 1024 || (i > 1 && (r[i] - r[1]) * 100 > 5 * r[1])) exit 1 }'; then
    pass "memoria del servidor por minuto (KB): $rss_list"
  else
    fail "memoria del servidor por minuto (KB): $rss_list (pasa de 250 MB o de un 5 % sobre el minuto 1)"
  fi
else
  fail "no se pudo leer la memoria del servidor"
fi

# Steps a second and the step's work in every 10 s after the last bot joined.
mapfile -t intervals < <(perf_intervals "$server_log" "$run_first_line")
if ((${#intervals[@]} > 0)); then
  read -r fps_median fps_least step_median fauna_median < <(printf '%s\n' "${intervals[@]}" | awk '
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { fps[NR] = $1; step[NR] = $2; fauna[NR] = $3; if (NR == 1 || $1 < least) least = $1 }
    END { printf "%.1f %.1f %.2f %.2f\n", median(fps, NR), least, median(step, NR), median(fauna, NR) }')
  # A steady 60 comes out of a 10 s sum as 59.9 or 60.1, from where the sum's frames fall.
  if awk -v least="$fps_least" 'BEGIN {exit !(least >= 59.5)}'; then
    pass "pasos por segundo: mediana $fps_median, mínimo $fps_least en ${#intervals[@]} tramos de 10 s"
  else
    fail "pasos por segundo: mediana $fps_median, mínimo $fps_least en ${#intervals[@]} tramos de 10 s (alguno bajo 60)"
  fi
  if awk -v m="$step_median" 'BEGIN {exit !(m <= 8.0)}'; then
    pass "trabajo del paso: mediana $step_median ms (criaturas $fauna_median ms)"
  else
    fail "trabajo del paso: mediana $step_median ms (criaturas $fauna_median ms), más de 8 ms"
  fi
else
  fail "el servidor no escribió líneas de rendimiento durante la prueba"
fi

# What each guest received and sent, by message type, over the whole run.
wait "$capture_pid" 2>/dev/null
if [[ -s "$work/trafico.txt" ]] && read -r _ guest_mean guest_most guest_up < <(grep '^TOTAL' "$work/trafico.txt"); then
  if awk -v m="$guest_mean" -v goal="$guest_kbps" 'BEGIN {exit !(m <= goal)}'; then
    pass "cada invitado recibe $guest_mean KB/s de media (el que más, $guest_most) y envía $guest_up KB/s"
  else
    fail "cada invitado recibe $guest_mean KB/s de media (el que más, $guest_most), más de $guest_kbps; envía $guest_up KB/s"
  fi
  while IFS= read -r row; do summary+=("        $row"); done < <(grep -v '^TOTAL' "$work/trafico.txt")
else
  fail "no se pudo leer el tráfico de loopback"
fi

# ---- every bot's fingerprint against the server's line for it ----
pairs=()
for i in $(seq 1 "$bots"); do pairs+=("$(bot_log "$(bot_name "$i")")" "" "$server_log" "$(bot_name "$i")"); done
mismatched=
i=0
while read -r mine && read -r theirs; do
  i=$((i + 1))
  if [[ "$mine" == "-" || "$mine" != "$theirs" ]]; then
    mismatched+="$(bot_name "$i") (bot: $mine; servidor: $theirs)"$'\n'
  fi
done < <(fingerprints "${pairs[@]}")
mismatched=${mismatched%$'\n'}
if [[ -z "$mismatched" ]]; then
  pass "las huellas del terreno de los $bots bots son las del servidor"
else
  fail "huellas distintas en $(grep -c . <<<"$mismatched") bots:"
  while IFS= read -r entry; do summary+=("        $entry"); done <<<"$mismatched"
fi

lost=$(lost_host_bots)
if [[ -z "$lost" ]]; then
  pass "ningún bot perdió al anfitrión"
else
  fail "perdieron al anfitrión: $lost"
fi
gone=()
for i in $(seq 1 "$bots"); do
  alive "${bot_pid[$(bot_name "$i")]}" || gone+=("$(bot_name "$i")")
done
if ((${#gone[@]} == 0)); then
  pass "los $bots bots siguen en marcha al final"
else
  fail "bots que terminaron antes de tiempo: ${gone[*]}"
fi

# ---- the bots leave; a witness sees what the server holds; stop; the world opened again ----
for i in $(seq 1 "$bots"); do kill "${bot_pid[$(bot_name "$i")]}" 2>/dev/null; done
all_left() { (($(count_in_log "$server_log" "Servidor: sale Carga$run_tag") >= bots)); }
wait_for 120 all_left || note "no salieron todos los bots en 120 s"
witness=Testigo$run_tag
start_bot "$witness"
witness_seen() { [[ "$(fingerprints "$server_log" "$witness")" != "-" ]]; }
if ! wait_for 180 witness_seen; then
  fail "el testigo no llegó a entrar"
fi
held=$(fingerprints "$server_log" "$witness")
kill "${bot_pid[$witness]}" 2>/dev/null
wait_for 60 log_has "$server_log" "Servidor: sale $witness" >/dev/null

if stop_server "$server_dir"; then
  pass "el servidor se detuvo con stop"
else
  fail "el servidor no se detuvo en 180 s tras stop"
fi
saved=$(python3 - "$server_dir/saves/Carga/regions" <<'EOF'
import glob, os, struct, sys
total = 0
for path in glob.glob(os.path.join(sys.argv[1], "r.*.bin")):
    data = open(path, "rb").read()
    if data[:4] != b"VNRG":
        continue
    columns = struct.unpack_from("<I", data, 16)[0]
    at = 20
    for _ in range(columns):
        edits = struct.unpack_from("<I", data, at + 8)[0]
        total += edits
        at += 12 + 6 * edits
print(total)
EOF
)
note "Cambios guardados en las regiones: ${saved:-?}"

# The first run's log is kept aside, so the one of the world opened again starts empty.
mv "$server_log" "$server_dir/informes/registro-carga.txt"
server_log=$server_dir/informes/registro.txt
if start_server "$server_dir" && wait_for 240 log_has "$server_log" "Huella del terreno generado"; then
  reopened=$(fingerprints "$server_log" "")
  stop_server "$server_dir" || kill "$server_pid" 2>/dev/null
else
  reopened=
fi
# Fingerprints are "surface columns generated edits edit-hash". The world opened again must
# show the surface the server held and at least the edits it held near the spawn: water and
# falling blocks may still add a few between the witness's visit and the save.
read -r held_surface held_columns _ held_edits _ <<<"${held:-}"
read -r reopened_surface reopened_columns _ reopened_edits _ <<<"${reopened:-}"
if [[ "${held:--}" != "-" && "${reopened:--}" != "-" && "$held_surface $held_columns" == "$reopened_surface $reopened_columns" ]] &&
  ((reopened_edits >= held_edits)); then
  pass "el mundo abierto de nuevo tiene la superficie que tenía el servidor ($held_surface) y $reopened_edits cambios junto al origen (el servidor tenía $held_edits)"
else
  fail "junto al origen: antes de stop «${held:-?}», al abrir de nuevo «${reopened:-?}»"
fi
if [[ "${saved:-0}" =~ ^[0-9]+$ ]] && ((saved > 0)); then
  pass "las regiones guardadas tienen $saved cambios de los bots"
else
  fail "las regiones guardadas no tienen cambios de los bots"
fi

echo
echo "==== Prueba de carga: $bots bots, $minutes min, registros en $work ===="
printf '%s\n' "${summary[@]}"
if ((failures > 0)); then
  echo "$failures comprobaciones fallaron"
  exit 1
fi
echo "todas las comprobaciones pasaron"
exit 0
}
