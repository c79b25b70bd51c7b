#!/usr/bin/env bash
# A settings file and a credential file cut short (a kill, a full disk) are
# kept aside, and the host program still starts and plays:
#   host-keeps-damaged-stores.sh KXHOST SOURCE_DIR WORK_DIR
set -euo pipefail
host=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
# A first start leaves a whole settings file.
"$host" --level "" --frames 5 --screen off --writable "$work/" >"$work/first.log" 2>&1
settings="$work/engine_settings.json"
head -c 40 "$settings" >"$work/cut" && mv "$work/cut" "$settings"
printf '{"glent_password": "s3' >"$work/engine_credentials.json"
cp "$settings" "$work/settings.expected"
bash "$source/tools/exit-status" "$host" --level 1 --frames 5 --screen off --writable "$work/"
for name in engine_settings.json engine_credentials.json; do
  if [ -f "$work/$name.damaged" ]; then echo "kept aside: $name"; fi
done
if cmp -s "$work/settings.expected" "$work/engine_settings.json.damaged"; then echo "settings bytes kept"; fi
