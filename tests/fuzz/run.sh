#!/usr/bin/env bash
# Fuzzes the request and body parsers of the transfer server: tests/fuzz/run.sh [SECONDS], ten minutes by default.
# An input that finds a fault is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
install_packages program fuzzing

mkdir -p build-fuzz/corpus
# shellcheck disable=SC2046
clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
    tests/fuzz/RequestFuzzer.cpp src/transfer/http/{BodyParser,ByteRanges,RequestHead}.cpp \
    src/transfer/routes/Names.cpp src/platform/base/{Log,Text}.cpp \
    $(pkg-config --cflags --libs Qt6Core) -o build-fuzz/request-fuzzer
cd build-fuzz

seed() { printf '%s\r\n' "${@:2}" > "corpus/$1"; }
seed ranges 'GET /files/a%20b%2e.jpg HTTP/1.1' 'Range: bytes=0-9, 20, 30-39,-5' 'Content-Length: 1000' ''
seed query 'GET /Pack?id=1&files=a.jpg|../%2e%2e/b%00.jpg HTTP/1.1' 'Range: bytes=7-' ' folded' ''
seed form 'POST /files/a.jpg HTTP/1.1' 'Content-Length: 20' '' '_METHOD=delete&a=b=c'
seed upload 'POST /upload HTTP/1.1' 'User-Agent: MSIE 6; Windows NT' 'Content-Type: multipart/form-data; boundary=b' \
    '' '--b' 'Content-Disposition: form-data; name="note"' '' 'text' \
    '--b' 'Content-Disposition: form-data; name="newfile"; filename="C:\a\b.jpg"' '' 'bytes' '--b--'

exec ./request-fuzzer -max_total_time="${1:-600}" -max_len=20000 -timeout=5 -print_final_stats=1 corpus
