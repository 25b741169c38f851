#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest: ./test.sh -R Crop
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages program tests
cmake --preset release -DBUILD_TESTING=ON
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
