#!/usr/bin/env bash
# Installs what is needed, builds the programs into build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQARN_TESTS=OFF
cmake --build build
exec ./build/Qarn "$@"
