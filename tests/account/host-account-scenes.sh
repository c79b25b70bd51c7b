#!/usr/bin/env bash
# The host program walks the account scenes against the loopback account
# service as a player would, over three launches that keep one writable
# folder: it creates an account, finds and follows a user, logs out and signs
# in again by typing; then it logs out; then a new launch signs in anonymously.
#   host-account-scenes.sh KXHOST SOURCE_DIR WORK_DIR
set -euo pipefail
host=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export KX_ACCOUNT_SIGNING_KEY=HostTestSigningKey0022
password=Sesame-42-Host
email=bo@example.com
coproc SERVICE { exec python3 "$source/tools/test-account-server" --max-seconds 120 --request-log "$work/requests.log"; }
trap 'kill "$SERVICE_PID" 2>/dev/null || true' EXIT
read -r -t 10 port <&"${SERVICE[0]}"
url="http://127.0.0.1:$port"
# The user to find: the first account of the service, id 1001.
python3 -c 'import sys, urllib.request
urllib.request.urlopen(sys.argv[1] + "/control/accounts", b"[{\"displayName\": \"Jo a&b cricket\"}]").read()' "$url"
fail() { echo "FAILED: $*"; exit 1; }
play() {  # play LOG SCRIPT: one launch; the screen on stdout, the log in LOG
    local log=$1 script=$2
    "$host" --writable "$work/data/" --account-service "$url" --older-scenes --frames 2 --play "$script" \
        2>"$log" || fail "the host stopped with status $? (see $log)"
}

play "$work/first.log" "press BTN_Account; wait 30; press BTN_Social_Glentworks; wait 30; press BTN_Blank2; wait 30;
  type EDIT_Email $email; type EDIT_Password $password; press BTN_Blank_Small; wait 60;
  press BTN_Blank2; wait 60; press BTN_Blank; wait 30; type EDIT_Search a&b c; wait 30; press 1001; wait 30;
  press BTN_Back; wait 60; press BTN_Back; wait 30; press BTN_Blank; wait 30;
  press BTN_Account; wait 30; press BTN_Social_Glentworks; wait 30;
  type EDIT_UserName $email; type EDIT_Password $password; press BTN_Blank; wait 60" | tee "$work/first.screen"
grep -q '^  label "Jo a&b cricket"' "$work/first.screen" || fail "the followed user is not in the friends list"
tail -n 12 "$work/first.screen" | grep -q '^  label "bo"' || fail "the account page does not show the display name"
grep -q 'search?q=a%26b%20c ' "$work/requests.log" || fail "the search text was not sent encoded"
credentials="$work/data/engine_credentials.json"
grep -q -- "$password" "$credentials" || fail "the password is not in the credential store"
[ "$(stat -c %a "$credentials")" = 600 ] || fail "the credential store is not owner-only"
for file in "$work/first.log" "$work/first.screen" "$work/data/engine_settings.json" "$work/data/userData.json"; do
    if grep -q -- "$password" "$file"; then fail "the password is in $file"; fi
done
if grep -q -- "$email" "$work/first.log"; then fail "an e-mail address is in the log"; fi

play "$work/second.log" "press BTN_Account; wait 30; press BTN_Blank; wait 30" | tee "$work/second.screen"
settings=$(cat "$work/data/engine_settings.json")
for key in userId loginMethod; do
    if grep -q "\"$key\":\"[^0\"]" <<<"$settings"; then fail "logout left $key"; fi
done
if grep -q -- "$password" "$credentials"; then fail "logout left the password"; fi

play "$work/third.log" "wait 2"
grep 'host: signed in to the account service by device' "$work/third.log" || fail "no anonymous sign-in at launch"
echo "the account scenes: passed"
