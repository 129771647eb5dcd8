# Sourced by the scripts: each stage of the work is one line on the terminal, its output
# goes to a log file, and a stage that fails shows the end of its log and names the file.
logs="${TARNWICK_LOGS:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-logs}"
mkdir -p "$logs"

# stage TITLE LOGNAME COMMAND...
stage() {
  local title=$1 log="$logs/$2.log"
  shift 2
  printf '%s ... ' "$title"
  local status=0
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "done"
    return 0
  fi
  echo "failed (status $status)"
  tail -n 30 "$log" | sed 's/^/    /'
  echo "The whole log: $log"
  exit "$status"
}
