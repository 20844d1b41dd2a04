#!/usr/bin/env bash
# Start-up and memory: time from process start to the first painted frame, and
# peak resident memory, of the program against the bare window, under Xvfb.
# Runs alternate between the two; the first of each is a warm-up and is left
# out; medians are reported as rows of the benchmark table.
#   bench/startup.sh PROGRAM BARE_WINDOW [RUNS]
set -euo pipefail
program=$1 bare=$2 runs=${3:-7}
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

now_ms() { date +%s%3N; }

# One run of $1: prints "<ms to first paint> <peak KiB>". The program prints
# "first paint at <epoch ms> ms" on stderr when FREEHAND_LOG_FIRST_PAINT is set.
measure() {
  local exe=$1 err="$work/err" mem="$work/mem" t0 painted="" child
  : >"$err"
  t0=$(now_ms)
  FREEHAND_LOG_FIRST_PAINT=1 /usr/bin/time -f %M -o "$mem" "$exe" 2>"$err" &
  local pid=$!
  for _ in $(seq 1000); do
    painted=$(sed -n 's/.*first paint at \([0-9]*\) ms.*/\1/p' "$err")
    [ -n "$painted" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  # The bare window quits by itself; the program is ended once it has painted.
  child=$(pgrep -P "$pid" || true)
  [ -n "$child" ] && kill "$child" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$painted" ]; then
    echo "startup.sh: $exe never painted:" >&2
    cat "$err" >&2
    echo "- -"
    return
  fi
  echo "$((painted - t0)) $(tail -n1 "$mem")"
}

# Plain shell arithmetic (hundredths), so nothing beyond coreutils is needed.
median() {  # integers on stdin
  local v
  mapfile -t v < <(sort -n)
  local n=${#v[@]}
  if ((n % 2)); then echo "${v[n / 2]}"; else echo $(((v[n / 2 - 1] + v[n / 2]) / 2)); fi
}
hundredths() { printf "%d.%02d" $(($1 / 100)) $(($1 % 100)); }

: >"$work/ours" && : >"$work/bare"
for i in $(seq 0 "$runs"); do
  read -r t m < <(measure "$program")
  [ "$i" -gt 0 ] && [ "$t" != "-" ] && echo "$t $m" >>"$work/ours"
  read -r t m < <(measure "$bare")
  [ "$i" -gt 0 ] && [ "$t" != "-" ] && echo "$t $m" >>"$work/bare"
  echo "startup run $i: $(tail -n1 "$work/ours") | $(tail -n1 "$work/bare")" >&2
done

# figure, ours and reference (integers), how each is shown, goal in hundredths.
row() {
  local figure=$1 ours=$2 ref=$3 shown_ours=$4 shown_ref=$5 goal=$6
  if [ -z "$ours" ] || [ -z "$ref" ] || [ "$ref" -eq 0 ]; then
    echo "| $figure | ${ours:-failed} | ${ref:-failed} | - | ≤ $(hundredths "$goal")× | no |"
    return
  fi
  local ratio=$(((ours * 100 + ref / 2) / ref)) met=no
  ((ratio <= goal)) && met=yes
  echo "| $figure | $shown_ours | $shown_ref | $(hundredths "$ratio")× | ≤ $(hundredths "$goal")× | $met |"
}
mib() { hundredths $(($1 * 100 / 1024)); }

t_ours=$(cut -d' ' -f1 "$work/ours" | median)  # ms
t_bare=$(cut -d' ' -f1 "$work/bare" | median)
m_ours=$(cut -d' ' -f2 "$work/ours" | median)  # KiB
m_bare=$(cut -d' ' -f2 "$work/bare" | median)
row "start-up to first paint vs bare window" "$t_ours" "$t_bare" "$t_ours ms" "$t_bare ms" 130
row "peak resident memory vs bare window" "$m_ours" "$m_bare" \
  "$([ -n "$m_ours" ] && mib "$m_ours") MiB" "$([ -n "$m_bare" ] && mib "$m_bare") MiB" 120
