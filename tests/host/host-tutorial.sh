#!/usr/bin/env bash
# The host program and the first launch's tutorial, from empty writable folders:
#   host-tutorial.sh KXHOST RESOURCES WORK_DIR fresh    a default run plays it by taps; the next has none
#   host-tutorial.sh KXHOST RESOURCES WORK_DIR killed   runs killed in the second delivery and on the end
#                                                       card start it again and book it once
set -uo pipefail
host=$1 resources=$2 work=$3 mode=$4
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }

run() {  # run FOLDER OUTPUT [host arguments...]: the output in $work/OUTPUT.out
  local folder=$1 output=$2; shift 2
  "$host" --resources "$resources" --writable "$work/$folder/" --frames 30 "$@" >"$work/$output.out" 2>&1
}

# The run's screens and log until the script reaches its last "wait", then a kill.
run_and_kill() {  # run_and_kill NAME SCRIPT
  local name=$1 script=$2
  "$host" --resources "$resources" --writable "$work/$name/" --frames 0 --play "$script" >"$work/$name.out" 2>&1 &
  local pid=$!
  for _ in $(seq 1 1200); do
    grep -q '^> wait 1000000$' "$work/$name.out" && break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -q '^> wait 1000000$' "$work/$name.out" || fail "$name did not reach its kill point"
}

tutorial_played() { grep -q '"isTutorialPlayed":"true"' "$work/$1/engine_settings.json" 2>/dev/null; }
tutorial_records() { grep -o '"id" *: *"TUTORIAL"' "$work/$1/userData.json" 2>/dev/null | wc -l; }
played_count() {
  python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print([l['playedCount'] for l in d['levels'] if l['id']=='TUTORIAL'])" \
    "$work/$1/userData.json"
}

# Plays a killed run's folder again with the default run and checks it ends once.
relaunch_and_check() {  # relaunch_and_check NAME
  local name=$1 out="$work/$1-again.out"
  run "$name" "$name-again" || fail "$name: the relaunch failed"
  grep -q 'host: a fresh install: the tutorial plays' "$out" || fail "$name: no tutorial after the kill"
  grep -q "host: tutorial card 1: \"WELCOME" "$out" || fail "$name: the tutorial did not start from its welcome"
  grep -q 'host: the tutorial is over after 2 cards and 2 balls; isTutorialPlayed is stored' "$out" ||
    fail "$name: the tutorial did not end"
  tutorial_played "$name" || fail "$name: isTutorialPlayed is not stored"
  [ "$(tutorial_records "$name")" = 1 ] || fail "$name: the tutorial is not recorded once"
  [ "$(played_count "$name")" = "['1']" ] || fail "$name: the tutorial's record counts $(played_count "$name") plays"
  echo "$name: started again from the welcome card and recorded once"
}

# The player's presses up to the second ball's stop; a pre-game popup, when
# there is one, is played too.
to_second_ball='await BTN_Blank; press BTN_Blank; await BTN_Play 120; press BTN_Play;
  await RightTapButton; press RightTapButton; await LeftTapButton'

case "$mode" in
  fresh)
    run first first || fail "the first run failed"
    for line in 'host: a fresh install: the tutorial plays' 'host: tutorial card 1: "WELCOME' \
        'host: tutorial ball 1 stops; the panel points at the right button' 'host: tutorial ball 1: 3/0 after 1 balls' \
        'host: tutorial ball 2 stops; the panel points at the left button' 'host: tutorial ball 2: 9/0 after 2 balls' \
        'host: tutorial card 2: "I' 'host: the tutorial is over after 2 cards and 2 balls; isTutorialPlayed is stored' \
        'host: the shell flow shows'; do
      grep -q "$line" "$work/first.out" || fail "the first run printed no \"$line\""
    done
    grep -q '^  label "NEXT"' "$work/first.out" || fail "the welcome card's button was not on the screen"
    grep -q 'host: playing challenge' "$work/first.out" && fail "the first run played a challenge after the tutorial"
    grep -E 'FATAL ERROR|Assert failed' "$work/first.out" && fail "the first run reported a broken part"
    tutorial_played first || fail "isTutorialPlayed is not stored"
    cp -r "$work/first" "$work/second"
    run second second || fail "the second run failed"
    grep -q 'host: a fresh install' "$work/second.out" && fail "the second run played the tutorial again"
    grep -q '^> shows main_menu_screen' "$work/second.out" || fail "the second run did not go on to the home screen"
    echo "a fresh install played the tutorial by taps; the next run went straight on"
    ;;
  killed)
    run_and_kill during "$to_second_ball; wait 1000000"
    grep -q 'button LeftTapButton' "$work/during.out" || fail "the second ball had not stopped at the kill"
    tutorial_played during && fail "a run killed in the tutorial stored it as played"
    relaunch_and_check during

    run_and_kill ending "$to_second_ball; press LeftTapButton; await BTN_Blank; wait 1000000"
    tutorial_played ending && fail "a run killed on the end card stored the tutorial as played"
    [ "$(tutorial_records ending)" = 1 ] || fail "the killed run had not booked the tutorial's match"
    relaunch_and_check ending
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
