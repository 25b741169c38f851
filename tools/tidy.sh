#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of src/, and fails on any finding. Arguments narrow it
# to the sources under some paths, taken from the project's root: tools/tidy.sh src/platform/base src/app/main.cpp
#
# A source is checked again only when what it compiles has changed (its text with every header that it includes, its
# command line, .clang-tidy or clang-tidy itself): build-tidy/checked/ remembers those that were clean.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
install_packages program tests

cmake --preset tidy >/dev/null
# Some sources include what the build generates.
cmake --build --preset tidy --target face_tables >/dev/null

export GLIMMORA_TIDY_SETUP
GLIMMORA_TIDY_SETUP=$( (clang-tidy --version && cat .clang-tidy) | sha1sum | cut -d' ' -f1)
mkdir -p build-tidy/checked

# For each source: its file, its command and the command that preprocesses it, each ended by a null character.
python3 - "$PWD" "$@" >build-tidy/sources <<'EOF'
import json, os, shlex, sys

root = sys.argv[1]
wanted = [os.path.abspath(path) for path in sys.argv[2:]] or [os.path.join(root, "src")]
for entry in json.load(open(os.path.join(root, "build-tidy", "compile_commands.json"))):
    source, command = entry["file"], shlex.split(entry["command"])
    if any(source == path or source.startswith(path + os.sep) for path in wanted):
        output = command.index("-o")
        preprocess = command[:output] + command[output + 2 :]
        preprocess[preprocess.index("-c")] = "-E"
        # Comments stay, so that a changed NOLINT counts as a change.
        print(source, entry["command"], shlex.join(preprocess + ["-C"]), sep="\0", end="\0")
EOF
[ -s build-tidy/sources ] || { echo "No source of src/ lies under $*" >&2; exit 1; }

check() {
    local source=$1 command=$2 preprocess=$3 key output
    # GCC's preprocessor is the build's; its output changes with any header that the source includes.
    key=$( (echo "$GLIMMORA_TIDY_SETUP $command" && cd build-tidy && eval "$preprocess") | sha1sum | cut -d' ' -f1)
    [ ! -e "build-tidy/checked/$key" ] || return 0
    # The compile commands are GCC's: clang knows neither some of its warnings nor its vectorising pragmas.
    if output=$(clang-tidy -p build-tidy --quiet --warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option \
        --extra-arg=-Wno-unknown-pragmas "$source" 2>&1); then
        touch "build-tidy/checked/$key"
    else
        # The findings, without clang-tidy's count of what it left out.
        grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$|^Error while processing' <<<"$output"
        return 1
    fi
}
export -f check

count=$(($(tr -cd '\0' <build-tidy/sources | wc -c) / 3))
if xargs -0 -n 3 -P "$(nproc)" bash -c 'check "$0" "$1" "$2"' <build-tidy/sources; then
    echo "clang-tidy found nothing (sources checked: $count)."
else
    echo "clang-tidy has findings: see above." >&2
    exit 1
fi
