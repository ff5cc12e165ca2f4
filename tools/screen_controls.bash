# shellcheck shell=bash
# Finds and presses the game's controls as a person does, by what the window shows: the game writes
# the texts of its screen and where they stand to the file of SKYREND_SCREEN_FILE, and a control is
# pressed where its caption stands there. Sourced by the tools that play the game in a real window;
# they set SKYREND_SCREEN_FILE first. Needs xdotool and python3.

# Looks at the screen file until it shows what is asked, within SECONDS, and prints it; fails if
# it never does. What is asked is one of
#   place CAPTION COUNT    where that caption, or a picture of that name, stands, as "X Y" from the
#                          top left: of several, the one drawn last, which lies on top, or the
#                          COUNTth from the first
#   under CAPTION          where the text just under that caption stands, such as a list's choice
#   readout CAPTION LEAST  the number that the HUD shows under that caption, such as the speed
#                          under "Speed", once it is at least LEAST
#   said UNIT              the first number given in that unit by a text or label of the screen,
#                          such as the speed that the message line names in "mph"
#   saying PIECE           the first text or label of the screen that holds those words
look() {
  python3 - "$SKYREND_SCREEN_FILE" "$@" <<'PYTHON'
import math
import re
import shlex
import sys
import time

path, asked, wanted, patience = sys.argv[1], sys.argv[2], sys.argv[3].casefold(), float(sys.argv[4])
extra = sys.argv[5] if len(sys.argv) > 5 else ""
NEAR_BELOW = 60  # px under a caption within which its readout or choice stands
NEAR_ACROSS = 120  # px to either side


def screen():
    """Each line's kind, place and caption, or None while the file is not yet written whole."""
    try:
        with open(path) as file:
            lines = [shlex.split(line) for line in file]
    except (OSError, ValueError):
        return None  # not yet written, or being written: look again
    shown = []
    for words in lines:
        caption = {"text": 3, "label": 3, "picture": 4}.get(words[0] if words else "")
        if caption and len(words) > caption:
            shown.append((words[0], int(words[1]), int(words[2]), words[caption]))
    return shown


def under(shown):
    """The texts just under the caption, the nearest first."""
    heads = [(x, y) for kind, x, y, text in shown if kind == "text" and text.casefold() == wanted]
    if not heads:
        return []
    hx, hy = heads[0]
    below = [(y - hy, abs(x - hx), x, y, text) for kind, x, y, text in shown
             if kind == "text" and 0 < y - hy < NEAR_BELOW and abs(x - hx) < NEAR_ACROSS]
    return sorted(below)


def answer(shown):
    if asked == "place":
        places = [(x, y) for _, x, y, text in shown if text.casefold() == wanted]
        count = int(extra or 0)
        if len(places) >= max(count, 1):
            return "%d %d" % places[count - 1 if count else -1]
    elif asked == "under":
        found = under(shown)
        if found:
            return "%d %d" % found[0][2:4]
    elif asked == "readout":
        numbers = [int(text.replace(",", "")) for *_, text in under(shown)
                   if re.fullmatch(r"-?[\d,]+", text.replace(" ", ""))]
        if numbers and numbers[0] >= float(extra or -math.inf):
            return str(numbers[0])
    elif asked == "said":
        for kind, _, _, text in shown:
            said = re.search(r"(\d+)\s*" + re.escape(wanted) + r"\b", text.casefold())
            if kind in ("text", "label") and said:
                return said.group(1)
    elif asked == "saying":
        for kind, _, _, text in shown:
            if kind in ("text", "label") and wanted in text.casefold():
                return text
    return None


deadline = time.monotonic() + patience
while True:
    shown = screen()
    found = answer(shown) if shown is not None else None
    if found is not None:
        print(found)
        sys.exit(0)
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.2)
PYTHON
}
# Prints where the screen shows that caption, or a picture of that name, as "X Y" from the top
# left, once it does, within SECONDS; COUNT as for "look place".
seen() { look place "$1" "${2:-30}" "${3:-0}"; }
# Prints the number under that caption of the HUD once it is at least LEAST, within SECONDS; stops
# the tool with what the screen showed if it never is.
readout() { look_for readout "$1" "$3" "$2"; }
# Prints what "look" finds within SECONDS; stops the tool with what the screen showed if it finds
# nothing.
look_for() {
  if ! look "$@"; then
    echo "no $1 \"$2\" on the screen within $3 s; it showed:" >&2
    cat "$SKYREND_SCREEN_FILE" >&2 || true
    exit 1
  fi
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
# Presses the text just under that caption, as one opens a list under its caption by the choice
# it shows, then waits a moment.
press_under() {
  local x y
  if ! read -r x y < <(look under "$1" 30); then
    echo "nothing under \"$1\" to press; the screen showed:" >&2
    cat "$SKYREND_SCREEN_FILE" >&2 || true
    exit 1
  fi
  click_at "$x" "$y"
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
