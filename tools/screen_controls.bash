# shellcheck shell=bash
# Finds and presses the game's controls as a person does, by what the window shows: the game writes
# the texts of its screen and where they stand to the file of SKYREND_SCREEN_FILE, and a control is
# pressed where its caption stands there. Sourced by the tools that play the game in a real window;
# they set SKYREND_SCREEN_FILE first. Needs xdotool and python3.

# Prints where the screen shows that caption, or a picture of that name, as "X Y" from the top
# left, once it does, within SECONDS. Of several, the one drawn last, which lies on top; or the
# COUNTth from the first.
seen() {
  python3 - "$SKYREND_SCREEN_FILE" "$1" "${2:-30}" "${3:-0}" <<'PYTHON'
import shlex
import sys
import time

path, wanted = sys.argv[1], sys.argv[2].casefold()
patience, count = float(sys.argv[3]), int(sys.argv[4])
deadline = time.monotonic() + patience
while True:
    places = []
    try:
        with open(path) as screen:
            for line in screen:
                words = shlex.split(line)
                caption = {"text": 3, "label": 3, "picture": 4}.get(words[0] if words else "")
                if caption and len(words) > caption and words[caption].casefold() == wanted:
                    places.append(words[1:3])
    except (OSError, ValueError):
        pass  # not yet written, or being written: look again
    if len(places) >= max(count, 1):
        print(*places[count - 1 if count else -1])
        sys.exit(0)
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.2)
PYTHON
}
# Clicks at X Y as a hand does, then waits SECONDS.
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
  sleep "${3:-1.5}"
}
# Presses the control of that caption where the screen shows it, then waits SECONDS; COUNT as for
# seen.
press() {
  local x y
  if ! read -r x y < <(seen "$1" 30 "${3:-0}"); then
    echo "no \"$1\" to press; the screen showed:" >&2
    cat "$SKYREND_SCREEN_FILE" >&2 || true
    exit 1
  fi
  click_at "$x" "$y" "${2:-1.5}"
}
# Presses whichever of the CAPTIONS the screen shows now, as one presses a list or a button by the
# choice it shows, then waits a moment.
press_shown() {
  local caption x y
  for _ in $(seq 30); do
    for caption in "$@"; do
      if read -r x y < <(seen "$caption" 0); then
        click_at "$x" "$y"
        return
      fi
    done
    sleep 1
  done
  echo "none of $* to press; the screen showed:" >&2
  cat "$SKYREND_SCREEN_FILE" >&2 || true
  exit 1
}
# Presses the item of that caption in the list that fills the middle of the window, turning the
# mouse wheel over the list until the item shows, then waits SECONDS.
press_in_list() {
  local width height x y
  read -r width height < <(xdotool getdisplaygeometry)
  for _ in $(seq 40); do
    if read -r x y < <(seen "$1" 1); then
      click_at "$x" "$y" "${2:-1.5}"
      return
    fi
    xdotool mousemove $((width / 2)) $((height / 2)) click 5
  done
  echo "no \"$1\" in the list; the screen showed:" >&2
  cat "$SKYREND_SCREEN_FILE" >&2 || true
  exit 1
}
# Pauses the battle and waits for the pause menu.
pause() {
  xdotool key Escape
  if ! seen "End battle" 30 >/dev/null; then
    echo "the game did not pause" >&2
    exit 1
  fi
  sleep 0.4
}
