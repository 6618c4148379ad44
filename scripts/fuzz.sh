#!/usr/bin/env bash
# Installs what is needed, builds everything with clang and the fuzz targets
# into build-fuzz/, then runs each target for FUZZ_SECONDS seconds (default 10)
# from its seed inputs. What a run finds new is kept in build-fuzz/corpus/ for
# the next run; an input that fails a target is kept in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQARN_FUZZ=ON -DQARN_TESTS=OFF
cmake --build build-fuzz
seconds=${FUZZ_SECONDS:-10}
# The targets write their files under TMPDIR; on tmpfs they run several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mkdir -p build-fuzz/crashes build-fuzz/logs
for target in build-fuzz/fuzz_*; do
  name=$(basename "$target")
  mkdir -p "build-fuzz/corpus/$name"
  dict=()
  if [ -f "fuzz/$name.dict" ]; then dict=("-dict=fuzz/$name.dict"); fi
  log="build-fuzz/logs/$name.log"
  echo "$name: ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -artifact_prefix="build-fuzz/crashes/$name-" "${dict[@]}" \
       "build-fuzz/corpus/$name" "build-fuzz/seeds/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name failed; its input is in build-fuzz/crashes/" >&2
    exit 1
  fi
  tail -n 1 "$log"
done
