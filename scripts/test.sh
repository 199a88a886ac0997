#!/usr/bin/env bash
# Sets up the machine, builds everything with the sanitizers and runs every test and fuzz target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bash "$root/scripts/setup.sh"

# Each phase ends with a line of its wall and processor time (the processes it waited for).
# `times` runs in this shell, not in a subshell that has no children: its second line is the
# children's user and system time ("1m2.345s 0m3.210s"), summed into phase_now in seconds.
phase_times=$(mktemp)
phase_clock() {
  times > "$phase_times"
  phase_now=$(awk 'NR == 2 { total = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); total += p[1] * 60 + p[2] }
                             printf "%d", total }' "$phase_times")
}
phase_start=$SECONDS
phase_clock
phase_processor=$phase_now
phase_done() {
  phase_clock
  echo "Fase $1: $((SECONDS - phase_start)) s de reloj, $((phase_now - phase_processor)) s de procesador"
  phase_start=$SECONDS
  phase_processor=$phase_now
}

# Line tables only (-g1): the sanitizers' stack traces keep every file, line and inlined
# call, and the build takes a fraction of the time full debug information costs. One clang
# build serves the tests, the benchmarks and the fuzz targets: the libraries are compiled once,
# with the address and undefined-behaviour sanitizers and the fuzzer's coverage. They are
# optimised at -O2: at -O1 the instrumented code inlines no helper called from two places, and
# the tests ran a fifth slower for it, while the build costs the same.
test_build="$root/build/test"
tsan_build="$root/build/tsan"

configure_and_build "$test_build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O2 -g1" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVELK_SANITIZE=ON -DVELK_TESTS=ON -DVELK_BENCH=ON -DVELK_FUZZ=ON -DVELK_UNITY=ON
phase_done "compilar las pruebas"
# ThreadSanitizer needs a program of its own: only the tests of the code with its own threads.
configure_and_build "$tsan_build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELK_TSAN=ON
phase_done "compilar ThreadSanitizer"

# The dynamic TLS blocks are not followed through __tls_get_addr: the leak checker's tracer read
# a stale entry of the GL driver's and crashed at exit in one of the device tests. Static TLS
# and every thread's stack are still scanned.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/support/ubsan.supp"
export SDL_AUDIODRIVER=dummy
export VELK_SIN_DIALOGOS=1
# The software GL driver starts no drawing threads of its own, and its shader cache lives in a
# folder of this run's (see cmake/velk_library.cmake).
export LP_NUM_THREADS=0
shader_cache=$(mktemp -d)
export MESA_SHADER_CACHE_DIR="$shader_cache" MESA_SHADER_CACHE_DISABLE=false

# Rendering tests need a display: start a private Xvfb when there is none.
xvfb_pid=""
cleanup() { rm -rf "$phase_times" "$shader_cache"; [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  for number in $(seq 90 120); do
    [[ -e "/tmp/.X11-unix/X$number" || -e "/tmp/.X$number-lock" ]] && continue
    Xvfb ":$number" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X$number" ]] && break; sleep 0.1; done
    export DISPLAY=":$number"
    break
  done
fi

# Tests may open sockets or start the server: they run in a private network
# namespace with only loopback up, so no datagram can leave the machine.
# Without root the namespace comes with a user namespace of its own.
if [[ "$(id -u)" == 0 ]] && unshare -n true 2>/dev/null; then
  unshare_args=(-n)
elif unshare -rn true 2>/dev/null; then
  unshare_args=(-rn)
else
  unshare_args=()
  echo "Aviso: sin root ni espacios de nombres de usuario, las pruebas corren sin red aislada" >&2
fi
isolated() {
  if [[ ${#unshare_args[@]} -gt 0 ]]; then
    unshare "${unshare_args[@]}" bash -c 'ip link set lo up && exec "$@"' isolated "$@"
  else
    "$@"
  fi
}

status=0
# LeakSanitizer's own tracer now and then crashes while it stops a GL test program at its exit,
# after every test in it passed ("Tracer caught signal 11"). Such a test runs once more; any
# other failure stands.
tracer_crashes_only() {
  local log="$test_build/Testing/Temporary/LastTest.log" failed="$test_build/Testing/Temporary/LastTestsFailed.log"
  [[ -s "$failed" ]] || return 1
  python3 - "$log" "$failed" <<'PY'
import re, sys
log = open(sys.argv[1], errors="replace").read()
names = [line.split(":", 1)[1].strip() for line in open(sys.argv[2]) if ":" in line]
for name in names:
    block = re.search(r'Testing: ' + re.escape(name) + r'\n(.*?)\n"' + re.escape(name) + r'" end time', log, re.S)
    if not block or "Tracer caught signal" not in block.group(1) or "[  PASSED  ]" not in block.group(1):
        sys.exit(1)
PY
}
if ! isolated ctest --test-dir "$test_build" -j "$jobs" --output-on-failure --timeout 600; then
  if tracer_crashes_only; then
    echo "LeakSanitizer's tracer crashed after passing tests; they run once more:"
    isolated ctest --test-dir "$test_build" --rerun-failed --output-on-failure --timeout 600 || status=1
  else
    status=1
  fi
fi

phase_done "pruebas"

for program in "$tsan_build"/bin/tests_*_tsan; do
  [[ -x "$program" ]] || continue
  echo "ThreadSanitizer: $(basename "$program")"
  isolated env TSAN_OPTIONS="halt_on_error=1" "$program" --gtest_brief=1 || status=1
done

phase_done "ThreadSanitizer"

# Each fuzz target runs its inputs from a copy of its corpus; the targets run side by side,
# as many at once as there are processors, and each prints its log only when it fails.
fuzz_one() {
  local fuzzer=$1 name work
  name=$(basename "$fuzzer")
  work=$(mktemp -d)
  [[ -d "$root/fuzz/corpus/${name#fuzz_}" ]] && cp -r "$root/fuzz/corpus/${name#fuzz_}/." "$work/"
  if isolated "$fuzzer" -runs=20000 -max_len=4096 -seed=1 "$work" >"$work.log" 2>&1; then
    echo "Fuzzing ${name#fuzz_} (20000 runs): bien"
  else
    echo "Fuzzing ${name#fuzz_} (20000 runs): FALLO"
    tail -n 40 "$work.log"
    rm -rf "$work" "$work.log"
    return 1
  fi
  rm -rf "$work" "$work.log"
}
# The display server runs in the background too: only the fuzz targets' own jobs are counted
# and waited for.
fuzz_failures=$(mktemp -d)
fuzz_pids=()
running_fuzzers() {
  local pid count=0
  for pid in "${fuzz_pids[@]}"; do kill -0 "$pid" 2>/dev/null && count=$((count + 1)); done
  echo "$count"
}
for fuzzer in "$test_build"/bin/fuzz_*; do
  [[ -x "$fuzzer" ]] || continue
  while [[ $(running_fuzzers) -ge $jobs ]]; do sleep 0.2; done
  { fuzz_one "$fuzzer" || touch "$fuzz_failures/$(basename "$fuzzer")"; } &
  fuzz_pids+=($!)
done
for pid in "${fuzz_pids[@]}"; do wait "$pid" || true; done
[[ -z "$(ls -A "$fuzz_failures")" ]] || status=1
rm -rf "$fuzz_failures"
phase_done "fuzzing"

exit $status
