#!/usr/bin/env bash
# The host program signs in by device to the loopback account service:
#   host-signs-in.sh KXHOST SOURCE_DIR WORK_DIR
set -euo pipefail
host=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export KX_ACCOUNT_SIGNING_KEY=HostTestSigningKey0022
coproc SERVICE { exec python3 "$source/tools/test-account-server" --max-seconds 60; }
trap 'kill "$SERVICE_PID" 2>/dev/null || true' EXIT
read -r -t 10 port <&"${SERVICE[0]}"
# The output ends in the host's exit status: a non-zero one (a sanitizer's
# report) fails the test whatever was printed before it.
bash "$source/tools/exit-status" "$host" --level "" --frames 10 --writable "$work/" \
  --account-service "http://127.0.0.1:$port"
