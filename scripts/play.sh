#!/usr/bin/env bash
# Sets up the machine, builds the game in release mode and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bash "$root/scripts/setup.sh"
configure_and_build "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVELK_TESTS=OFF -DVELK_BENCH=OFF
exec "$root/build/release/bin/VelkOrvane" "$@"
