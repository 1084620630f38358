#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments are passed on (video files to add).
# Only the program, lumetta-cli and their files are built, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target lumetta lumetta-cli
exec ./build/bin/lumetta "$@"
