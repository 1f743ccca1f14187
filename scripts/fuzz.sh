#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan, UBSan) in build-fuzz/ and runs each for SECONDS seconds, side by side
# at low priority. Each target starts from its seeds in fuzz/corpus/<name> and keeps what it finds in
# build-fuzz/corpus/<name>; crashes land in build-fuzz/findings/. Exits non-zero when any target found one.
set -euo pipefail
seconds="${1:?usage: scripts/fuzz.sh SECONDS}"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-fuzz"

# clang and its fuzzer runtime are needed here only, so they are installed here and not by setup.sh.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-dev >/dev/null 2>&1 ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEX_FUZZ=ON \
  -DTARVEX_TESTS=OFF -DTARVEX_BENCH=OFF -DTARVEX_DEMO_SITE=OFF >/dev/null
cmake --build "$out" --parallel "${JOBS:-3}"

mkdir -p "$out/findings"
pids=()
names=()
for seeds in "$root"/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  corpus="$out/corpus/$name"
  mkdir -p "$corpus"
  cp -n "$seeds"* "$corpus"/ 2>/dev/null || true
  # -rss_limit_mb: Qt and the sanitizers together need more than the default.
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    nice -n 19 "$out/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 \
    -artifact_prefix="$out/findings/$name-" >"$out/fuzz-$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then status=clean; else status=FINDING; failed=1; fi
  runs="$(grep -Eo 'Done [0-9]+ runs' "$out/fuzz-${names[$i]}.log" | grep -Eo '[0-9]+' || echo '?')"
  cov="$(grep -Eo 'cov: [0-9]+' "$out/fuzz-${names[$i]}.log" | tail -1 || true)"
  echo "${names[$i]}: $status, $runs runs, $cov (log: build-fuzz/fuzz-${names[$i]}.log)"
done
exit "$failed"
