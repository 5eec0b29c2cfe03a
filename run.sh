#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the configurator.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec ./build/orvik7xx "$@"
