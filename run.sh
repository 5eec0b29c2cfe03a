#!/usr/bin/env bash
# Installs what is missing, builds the program and what it loads into build/
# (not the tests: ./test.sh builds those) and starts the configurator.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target orvik7xx
exec ./build/orvik7xx "$@"
