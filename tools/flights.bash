# shellcheck shell=bash disable=SC2154 # here, shots and seed are the sourcing tool's
# The lessons, each flown to its end, and the campaign's first day, as far as a newcomer flies it,
# in the real window by the pilot that sees only the screen (tools/sight_pilot), with pictures on
# the way. Sourced, after
# tools/screen_controls.bash, by the tools that play the game in a real window; they set here (the
# project's folder), shots (the pictures' folder), seed (the pilot's) and SKYREND_SCREEN_FILE, and
# define shot NAME, a picture of the window. Each flight writes the pilot's trail to
# NAME/pilot.txt under the pictures, and its outcome to outcomes.txt there as
# "NAME: won", "NAME: not won (why)", or for the campaign "campaign-day-one: flown ..., left at ...,
# K kills, shot down D times".

# Whether the game shows its menus, as it does again a while after a lesson has ended.
in_menus() {
  ! look readout Speed -100000 0 >/dev/null && look place Training 0 >/dev/null &&
    look place Hangar 0 >/dev/null
}

# Waits up to SECONDS for the menus; fails if they do not come.
wait_for_menus() {
  local _
  for _ in $(seq "$1"); do
    if in_menus; then return 0; fi
    sleep 1
  done
  return 1
}

# Starts the pilot on its own: FLIGHT, the folder for its pictures and trail, MINUTES, and its
# further options. Its process is in pilot; an interrupt ends its flight with the keys let go.
start_pilot() {
  local flight=$1 folder=$2 minutes=$3
  shift 3
  mkdir -p "$folder"
  PYTHONUNBUFFERED=1 "$here/tools/sight_pilot" "$flight" "$SKYREND_SCREEN_FILE" --seed "$seed" \
    --minutes "$minutes" --shots "$folder" "$@" >"$folder/pilot.txt" 2>&1 &
  pilot=$!
}

# Waits for the pilot to end his flight.
pilot_done() {
  wait "$pilot" 2>/dev/null || true
  pilot=
}

# Watches the message line for PIECE until it shows or the file STOP exists, and writes what it
# said to FILE.
watch_for() {
  local piece=$1 file=$2 stop=$3
  : >"$file"
  until [[ -e $stop ]]; do
    if look saying "$piece" 1 >"$file"; then return 0; fi
  done
}

# Flies a lesson from the lessons' list to its end: NAME for the pictures, the CAPTION of its
# button, the pilot's FLIGHT and MINUTES, and the pilot's further options. A lesson won praises the
# pupil on the message line ("You've earnt ... XP") and goes back to the menus by itself; one not
# won is left by the pause menu once the pilot is done. Returns 0 either way, once in the menus.
fly_lesson() {
  local name=$1 caption=$2 flight=$3 minutes=$4
  shift 4
  local folder="$shots/$name" outcome why watcher
  mkdir -p "$folder"
  rm -f "$folder/.stop"
  press Training 2
  case $name in
    intercept | dogfight-lesson)
      # The lesson's first words come as the flight begins: the pupil is there to read them.
      press "$caption" 2
      look readout Speed 60 -100000 >/dev/null || true
      ;;
    *) press "$caption" 16 ;;
  esac
  # The take-off lesson begins with the controls, shown until the pupil has read them.
  if [[ $name == take-off ]]; then press "Got it" 7; fi
  shot "$name-00-start"
  watch_for "You've earnt" "$folder/praise.txt" "$folder/.stop" &
  watcher=$!
  start_pilot "$flight" "$folder" "$minutes" "$@"
  pilot_done
  shot "$name-99-end"
  # The praise comes a few lines after the landing or the last kill.
  for _ in $(seq 20); do
    if [[ -s $folder/praise.txt ]] || in_menus; then break; fi
    sleep 1
  done
  touch "$folder/.stop"
  wait "$watcher" 2>/dev/null || true
  if [[ -s $folder/praise.txt ]]; then
    outcome=won
    if ! wait_for_menus 45; then
      echo "$name: won, but the game stayed in the battle" >&2
      pause
      press "End battle" 5
    fi
  else
    # Under set -e an assignment fails with its last substitution: a grep that finds nothing, as
    # where he saw no kill, would end the walk.
    why="no praise on the message line; the pilot saw $(grep -c ': a kill,' "$folder/pilot.txt" || true)"
    why="$why kills and ended with: $( (grep -E 'ended|won|out of|down|menus|stop' "$folder/pilot.txt" ||
      true) | tail -n 1 | cut -c 1-100)"
    outcome="not won ($why)"
    if ! in_menus; then
      pause
      shot "$name-paused"
      press "End battle" 5
    fi
  fi
  wait_for_menus 30 || true
  shot "$name-after"
  echo "$name: $outcome" | tee -a "$shots/outcomes.txt"
}

# The five lessons, by the NAMES given (all where none is): take-off, dive-bombing, gunnery,
# intercept, dogfight-lesson.
fly_lessons() {
  local name names=("$@")
  if ((${#names[@]} == 0)); then names=(take-off dive-bombing gunnery intercept dogfight-lesson); fi
  for name in "${names[@]}"; do
    case $name in
      take-off) fly_lesson take-off "Take-off and landing" take-off 13 ;;
      # Home is Hickam Field, whose runway the altimeter reads as 124 ft.
      dive-bombing) fly_lesson dive-bombing "Dive bombing" dive-bombing 10 --field 124 ;;
      gunnery) fly_lesson gunnery "Aerial gunnery" gunnery 10 ;;
      # The intercept begins with a take-off; then it is a hunt, as the dogfight lesson is.
      intercept) fly_lesson intercept "Bomber intercept" intercept 15 ;;
      dogfight-lesson) fly_lesson dogfight-lesson Dogfight dogfight 15 ;;
      *) echo "no lesson $name" >&2; return 2 ;;
    esac
  done
}

# Presses the control of that caption if the screen shows it within SECONDS, then waits a moment;
# says so and fails where it does not, and the walk goes on.
press_if_shown() {
  local x y
  if read -r x y < <(seen "$1" "$2"); then
    click_at "$x" "$y" "${3:-1.5}"
    return 0
  fi
  echo "no \"$1\" to press within $2 s" >&2
  return 1
}

# The campaign's first day, from the menus, for MINUTES: the raids go in with their escort from the
# west, and the player, a fighter of the escort, starts in the air among them and hunts the
# interceptors, taking the respawn when shot down. Nothing in the battle ends a day: the campaign's
# clock runs on through the next, some 75 minutes of battle to a day, and the battle ends only when
# the player leaves it or the campaign is decided, which takes many days. So he flies as a newcomer
# flies it in what is left of his hour, whatever he shoots down, then opens the campaign's sheet to
# see the day, its hour and the forces left, goes back to the battle, leaves it by the pause menu and
# reads the summary. The outcome line tells how long he flew, the day and hour he left at, his kills
# and how often he was shot down.
fly_campaign_day() {
  local minutes=$1 folder="$shots/campaign" outcome day hour kills downs started
  mkdir -p "$folder"
  press "To battle"
  press Campaign 3
  press "Hamburg 1943" 2
  shot campaign-00-chosen
  press Proceed 4
  shot campaign-01-settings
  press Start 14
  shot campaign-02-day-one
  started=$SECONDS
  start_pilot campaign "$folder" "$minutes"
  pilot_done
  shot campaign-99-end
  day="no day shown" hour=
  if ! in_menus; then
    # The campaign's sheet, by its button at the top of the battle's screen.
    if press_if_shown Campaign 5 2; then
      shot campaign-state
      day=$(look saying "DAY " 3) || day="no day shown"
      hour=$(grep -oE '"[0-9]{2}:[0-9]{2}"' "$SKYREND_SCREEN_FILE" | head -n 1 | tr -d '"') || true
      press_if_shown "Back to battle" 5 || true
    fi
    # A sheet still open takes the first Escape.
    xdotool key Escape
    if ! seen "End battle" 10 >/dev/null; then pause; fi
    shot campaign-paused
    press "End battle" 5
  fi
  # The battle's summary, which holds the menus until its Continue is pressed.
  shot campaign-summary
  if look place "Battle summary" 15 >/dev/null; then
    press Continue 3
  else
    echo "no battle summary after the campaign's battle" >&2
  fi
  kills=$(grep -c ": a kill," "$folder/pilot.txt" || true)
  downs=$(grep -c "shot down: respawning" "$folder/pilot.txt" || true)
  outcome="flown $(((SECONDS - started) / 60)) min and left by the pause menu at $day ${hour:-(no hour)}"
  if grep -q "the game is back in its menus" "$folder/pilot.txt"; then
    outcome="flown $(((SECONDS - started) / 60)) min, when the game went back to its menus by itself"
  fi
  outcome="$outcome; kills: $kills, times shot down: $downs"
  echo "campaign-day-one: $outcome" | tee -a "$shots/outcomes.txt"
}
