#!/usr/bin/env python3
"""Writes the window templates of the game screen and of the result and lose
windows, laid out for the 1080 x 1920 portrait reference screen.

    tools/layout/make_templates.py [ASSETS_DIR]

ASSETS_DIR defaults to the repository's assets/ folder. The build uses the
committed output; run this after changing the layout and commit both.

Coordinates are reference pixels, y growing upwards. Every element carries
the name its window class looks it up by. Images get plain colours for now:
a sprite that is not drawn yet is harmless, and the windows set the theme
colours and sprites themselves when they open.

Paths a script can address (window name, then object names):

  CoreGameView/dailyBtn, CoreGameView/practiceBtn, CoreGameView/skip,
  CoreGameView/theme, CoreGameView/eventEntry,
  CoreGameView/normalNode/setting, CoreGameView/normalNode/statistics,
  CoreGameView/eventNode/backLevelBtn, CoreGameView/eventNode/eventSetting,
  CoreGameView/eventNode/eventInfo,
  CoreGameView/tipsBg/tipsText,
  CoreGameView/textZone/leftTop/row0/square0/letter (rows row0..row8,
      squares square0..square4; boards leftTop, rightTop, leftBottom,
      rightBottom),
  CoreGameView/textZone/leftTopAnswer/leftTopText (and the other three),
  CoreGameView/keyboardBg/keyboardController/Q (keys A..Z, Enter, Backspace),
  GameWinView/uiRoot/title, GameWinView/uiRoot/leftTopImage/leftTopText,
  GameWinView/uiRoot/leftTopImage/leftTopNumText, GameWinView/uiRoot/guessInfoBg/guessInfo,
  GameWinView/uiRoot/share, GameWinView/uiRoot/nextWordBtn/nextWordBtnText,
  GameLoseView/uiRoot/reviveBtn, GameLoseView/uiRoot/nextWordBtn,
  GameLoseView/uiRoot/leftTopImage/leftTopNumText.
"""

import json
import os
import sys

REFERENCE_WIDTH = 1080
REFERENCE_HEIGHT = 1920

PREFAB_DIR = "Game/GameRes/Prefabs/UI"
CORE_GAME_VIEW = "prefab_core_game_view.prefab"
GAME_WIN_VIEW = "prefab_game_win_view.prefab"
GAME_LOSE_VIEW = "prefab_game_lose_view.prefab"

BOARDS = ["leftTop", "rightTop", "leftBottom", "rightBottom"]
BOARD_WORD_POS = {"leftTop": "LeftTop", "rightTop": "RightTop",
                  "leftBottom": "LeftBottom", "rightBottom": "RightBottom"}
KEY_ROWS = ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]

# Palette (light theme; the windows re-colour for dark mode).
WHITE = [1, 1, 1, 1]
BLACK = [0, 0, 0, 1]
INK = [0.13, 0.14, 0.17, 1]
ICON = [0.33, 0.35, 0.4, 1]
RED_DOT = [0.94, 0.27, 0.27, 1]
GAP_LINE = [0.858, 0.89, 0.95, 1]
KEYBOARD_PANEL = [0.756, 0.847, 0.93, 1]
BLANK_SQUARE = [0.9, 0.91, 0.93, 1]
BORDER_TINT = [0.25, 0.53, 0.93, 0.35]
SELECTED_MODE = [0.16862746, 0.8156863, 0.64705884, 1]
UNSELECTED_MODE = [0.84705883, 0.8745098, 0.8980392, 1]
UNSELECTED_MODE_TEXT = [0.3019608, 0.3137255, 0.33333334, 1]
TOGGLE_TRACK = [0.78, 0.8, 0.84, 1]
TOGGLE_KNOB = [0.2, 0.21, 0.26, 1]
BACK_BUTTON = [0.25, 0.53, 0.94, 1]
GREEN_BUTTON = [0.17, 0.82, 0.65, 1]
YELLOW_BUTTON = [0.96, 0.72, 0.1, 1]
BLUE_BUTTON = [0.25, 0.53, 0.93, 1]
SOLVED_PLATE = [0.498, 0.662, 0.356, 1]
UNSOLVED_PLATE = [0.85, 0.33, 0.31, 1]
GOLD = [1, 0.84, 0.3, 1]

# The game screen's measures.
TOP_MARGIN = 40            # status bar
TOP_BAR_HEIGHT = 130
TOP_BOUND_FROM_TOP = 186   # the boards start below this line
ICON_SIZE = 110
SKIP_SIZE = 80
MODE_BUTTON_SIZE = (240, 96)
KEYBOARD_HEIGHT = 440
KEYBOARD_SKIRT = 200         # panel below the screen's bottom edge
BOTTOM_BOUND_ABOVE_KEYBOARD = 14
KEY_HEIGHT = 112
KEY_WIDTH = 96
KEY_GAP = 10
KEY_ROW_PITCH = 124
KEY_BOTTOM_MARGIN = 34
CORNER_SIZE = 18
CORNER_INSET = 6
SQUARE = 62
SQUARE_GAP = 8
ROWS = 9
LETTERS = 5
BOARD_GAP = 24             # between the top and the bottom boards
BOARD_PADDING = 10


def rect(anchor=(0.5, 0.5), pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100), anchor_max=None, rotation=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
         "anchoredPosition": [round(pos[0], 2), round(pos[1], 2)], "sizeDelta": [round(size[0], 2), round(size[1], 2)]}
    if rotation is not None:
        r["rotation"] = rotation
    return r


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, rect_=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect_ if rect_ is not None else stretch()
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color, raycast=True, **extra):
    c = {"type": "Image", "color": color}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size, color, bold=False, alignment=None):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color}
    if bold:
        c["bold"] = True
    if alignment:
        c["alignment"] = alignment
    return c


def button():
    return {"type": "Button"}


def red_dot(name, size=28, active=False):
    return node(name, rect((1, 1), (0.5, 0.5), (-10, -10), (size, size)), [image(RED_DOT, raycast=False)],
                active=active)


# ---------------------------------------------------------------- game screen

def top_bar_y():
    return -(TOP_MARGIN + TOP_BAR_HEIGHT / 2)


def icon_x(slot):
    """x of the icon slots of the top bar: 0, 1 on the left, 2, 3 on the right."""
    left = 24 + ICON_SIZE / 2
    centres = [left, left + ICON_SIZE + 16, REFERENCE_WIDTH - left - ICON_SIZE - 16, REFERENCE_WIDTH - left]
    return centres[slot] - REFERENCE_WIDTH / 2


def top_rect(slot, size=(ICON_SIZE, ICON_SIZE)):
    return rect((0.5, 1), (0.5, 0.5), (icon_x(slot), top_bar_y()), size)


def icon_button(name, slot, icon_name, red_tip=None):
    children = [node(icon_name, rect(size=(72, 72)), [image(ICON, raycast=False)])]
    if red_tip:
        children.append(red_dot(red_tip))
    return node(name, top_rect(slot), [image([1, 1, 1, 0]), button()], children)


def mode_button(name, label, offset_x, selected, red_point=False):
    width, height = MODE_BUTTON_SIZE
    children = [
        node(name + "_Img", stretch(), [image(SELECTED_MODE if selected else UNSELECTED_MODE)]),
        node(name + "Text", stretch(), [text(label, 44, WHITE if selected else UNSELECTED_MODE_TEXT, bold=True)]),
    ]
    if red_point:
        children.append(red_dot("dailyRedPoint_Img", 26, active=True))
    return node(name, rect((0.5, 1), (0.5, 0.5), (offset_x, top_bar_y()), (width, height)), [button()], children)


def theme_toggle():
    return node("theme", top_rect(3, (120, 64)),
                [image(TOGGLE_TRACK), {"type": "Toggle", "isOn": False, "graphic": "checkmark"}],
                [node("checkmark", rect((1, 0.5), (1, 0.5), (-6, 0), (52, 52)), [image(TOGGLE_KNOB, raycast=False)])])


def board_size():
    width = LETTERS * SQUARE + (LETTERS - 1) * SQUARE_GAP + 2 * BOARD_PADDING
    return width, board_height()


def board_area_height():
    top = REFERENCE_HEIGHT - TOP_BOUND_FROM_TOP
    bottom = KEYBOARD_HEIGHT + BOTTOM_BOUND_ABOVE_KEYBOARD
    return top - bottom


def board_area_centre_y():
    top = REFERENCE_HEIGHT - TOP_BOUND_FROM_TOP
    bottom = KEYBOARD_HEIGHT + BOTTOM_BOUND_ABOVE_KEYBOARD
    return (top + bottom) / 2 - REFERENCE_HEIGHT / 2


def board_height():
    return (board_area_height() - BOARD_GAP) / 2


def square(index):
    x = (index - (LETTERS - 1) / 2) * (SQUARE + SQUARE_GAP)
    return node("square%d" % index, rect(pos=(x, 0), size=(SQUARE, SQUARE)), [image(BLANK_SQUARE, raycast=False)], [
        node("border", stretch(), [image(BORDER_TINT, raycast=False)], active=False),
        node("letter", stretch(), [text("", 44, BLACK)]),
    ])


def row(board, index):
    # Rows share the board's height: a taller board spaces them further apart.
    top = round(1 - index / ROWS, 6)
    bottom = round(1 - (index + 1) / ROWS, 6)
    r = {"anchorMin": [0, bottom], "anchorMax": [1, top], "sizeDelta": [0, 0]}
    return node("row%d" % index, r, [{"type": "Orvane.UI.Line", "wordPos": BOARD_WORD_POS[board]}],
                [square(i) for i in range(LETTERS)])


def board(name):
    width, height = board_size()
    x = -REFERENCE_WIDTH / 4 if name.startswith("left") else REFERENCE_WIDTH / 4
    y = (height + BOARD_GAP) / 2 if name.endswith("Top") else -(height + BOARD_GAP) / 2
    return node(name, rect(pos=(x, y), size=(width, height)), None, [row(name, i) for i in range(ROWS)])


def answer_label(board_name):
    width, height = board_size()
    left = board_name.startswith("left")
    top = board_name.endswith("Top")
    board_x = -REFERENCE_WIDTH / 4 if left else REFERENCE_WIDTH / 4
    board_y = (height + BOARD_GAP) / 2 if top else -(height + BOARD_GAP) / 2
    # The label sits inside the board's outer corner; the window moves it to
    # the corner again after every refresh.
    x = board_x - width / 2 if left else board_x + width / 2
    y = board_y + height / 2 if top else board_y - height / 2
    pivot = (0 if left else 1, 1 if top else 0)
    return node(board_name + "Answer", rect(pivot=pivot, pos=(x, y), size=(250, 80)),
                [image([1, 1, 1, 0], raycast=False, imageType="Sliced")],
                [node(board_name + "Text", stretch(), [text("", 48, [0, 0, 0, 0], bold=True)])])


def text_zone():
    width, height = board_size()
    lines = [
        node("vertGapLine", rect(size=(6, 2 * height - 15)), [image(GAP_LINE, raycast=False)]),
        node("horGapLine", rect(size=(REFERENCE_WIDTH - 40, 6)), [image(GAP_LINE, raycast=False)]),
    ]
    boards = [board(name) for name in BOARDS]
    answers = [answer_label(name) for name in BOARDS]
    return node("textZone", rect(pos=(0, board_area_centre_y()), size=(0, 0)), None, lines + boards + answers)


def corner_marks():
    marks = []
    for name, ax, ay in [("leftTop", 0, 1), ("rightTop", 1, 1), ("leftBottom", 0, 0), ("rightBottom", 1, 0)]:
        dx = CORNER_INSET if ax == 0 else -CORNER_INSET
        dy = -CORNER_INSET if ay == 1 else CORNER_INSET
        marks.append(node(name, rect((ax, ay), (ax, ay), (dx, dy), (CORNER_SIZE, CORNER_SIZE)),
                          [image(WHITE, raycast=False)]))
    return node("corners", stretch(), None, marks, active=False)


def key(name, x, y, width, label, font_size=50):
    children = [node("letter", stretch(), [text(label, font_size, BLACK, bold=True)])]
    if len(name) == 1:
        children.append(corner_marks())
    return node(name, rect(pos=(x, y), size=(width, KEY_HEIGHT)),
                [image(WHITE, imageType="Sliced"), button(), {"type": "Orvane.UI.KeyboardKey"}], children)


def keyboard_keys():
    keys = []
    centre_y = KEYBOARD_HEIGHT / 2
    pitch = KEY_WIDTH + KEY_GAP
    full_width = len(KEY_ROWS[0]) * KEY_WIDTH + (len(KEY_ROWS[0]) - 1) * KEY_GAP
    for row_index, letters in enumerate(KEY_ROWS):
        y = KEY_BOTTOM_MARGIN + KEY_HEIGHT / 2 + (len(KEY_ROWS) - 1 - row_index) * KEY_ROW_PITCH - centre_y
        first_x = -(len(letters) - 1) / 2 * pitch
        keys += [key(letter, first_x + i * pitch, y, KEY_WIDTH, letter) for i, letter in enumerate(letters)]
    # Enter and Backspace fill the last row's ends; the keyboard mirrors
    # their x to swap them.
    last = KEY_ROWS[-1]
    letters_width = len(last) * KEY_WIDTH + (len(last) - 1) * KEY_GAP
    action_width = (full_width - letters_width - 2 * KEY_GAP) / 2
    action_x = full_width / 2 - action_width / 2
    y = KEY_BOTTOM_MARGIN + KEY_HEIGHT / 2 - centre_y
    keys.append(key("Enter", -action_x, y, action_width, "ENTER", 36))
    keys.append(key("Backspace", action_x, y, action_width, "DEL", 36))
    return keys


def keyboard():
    # The panel reaches below the screen's edge, so that on a tall screen,
    # where the window raises the keyboard, no gap opens under it.
    keys_area = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                 "sizeDelta": [0, KEYBOARD_HEIGHT]}
    controller = node("keyboardController", keys_area, [{"type": "Orvane.UI.KeyboardController"}], keyboard_keys())
    bottom_bound = node("bottomBound", rect((0.5, 1), pos=(0, BOTTOM_BOUND_ABOVE_KEYBOARD), size=(0, 0)))
    return node("keyboardBg", rect((0.5, 0), (0.5, 0), (0, -KEYBOARD_SKIRT),
                                   (REFERENCE_WIDTH, KEYBOARD_HEIGHT + KEYBOARD_SKIRT)),
                [image(KEYBOARD_PANEL)], [bottom_bound, controller])


def tips():
    return node("tipsBg", rect((0.5, 1), (0.5, 1), (0, -(TOP_BOUND_FROM_TOP + 70)), (640, 110)),
                [image([1, 1, 1, 0], raycast=False, imageType="Sliced")],
                [node("tipsText", stretch(), [text("", 44, [1, 1, 1, 0], bold=True)], active=False)])


def normal_node():
    return node("normalNode", stretch(), None, [
        icon_button("setting", 0, "settting_Img", "settingRedTip1"),
        icon_button("statistics", 1, "statistics_Img"),
    ])


def event_node():
    back = node("backLevelBtn", top_rect(0), [image(BACK_BUTTON), button()],
                [node("label", stretch(), [text("<", 56, WHITE, bold=True)])])
    settings = node("eventSetting", top_rect(1), [image(ICON), button()], [red_dot("settingRedTip2")])
    info = node("eventInfo", rect((0.5, 1), pos=(0, top_bar_y()), size=(500, 96)), [text("", 40, BLACK, bold=True)])
    return node("eventNode", stretch(), None, [back, settings, info], active=False)


def core_game_view():
    gap = 16
    width = MODE_BUTTON_SIZE[0]
    children = [
        node("bgMask", stretch(), [image(WHITE)]),
        node("topBound", rect((0.5, 1), pos=(0, -TOP_BOUND_FROM_TOP), size=(0, 0))),
        text_zone(),
        keyboard(),
        normal_node(),
        event_node(),
        mode_button("dailyBtn", "Daily", -(width + gap) / 2, False, red_point=True),
        mode_button("practiceBtn", "Practice", (width + gap) / 2, True),
        node("skip", top_rect(2, (SKIP_SIZE, SKIP_SIZE)), [image(ICON), button()]),
        theme_toggle(),
        node("eventEntry", top_rect(3), [image(YELLOW_BUTTON), button()], [red_dot("eventRedTip")], active=False),
        tips(),
    ]
    return node("prefab_core_game_view", stretch(),
                [{"type": "Orvane.UI.CoreGameView", "uiType": "GameUI", "bgMask": "bgMask"}], children)


# ------------------------------------------------------------ result windows

def plate(board_name, x, y, with_word):
    children = []
    if with_word:
        children.append(node(board_name + "Text", rect(pos=(0, 8), size=(400, 110)), [text("", 72, WHITE, bold=True)]))
    children.append(node(board_name + "NumText", rect((1, 0), (1, 0), (-16, 8), (120, 50)),
                         [text("", 36, WHITE, bold=True, alignment="LowerRight")]))
    return node(board_name + "Image", rect(pos=(x, y), size=(420, 170)), [image(SOLVED_PLATE, raycast=False,
                                                                                 imageType="Sliced")], children)


def plates(centre_y, with_word):
    result = []
    for name in BOARDS:
        x = -225 if name.startswith("left") else 225
        y = centre_y + (95 if name.endswith("Top") else -95)
        result.append(plate(name, x, y, with_word))
    return result


def wide_button(name, x, y, color, label_name, label):
    return node(name, rect(pos=(x, y), size=(400, 130)), [image(color, imageType="Sliced"), button()],
                [node(label_name, stretch(), [text(label, 48, WHITE, bold=True)])])


def sparks():
    positions = [(-380, 470), (-300, 540), (320, 530), (390, 450), (-420, 360), (420, 350)]
    return node("vfx", stretch(), None,
                [node("spark%d" % i, rect(pos=p, size=(36, 36), rotation=45), [image(GOLD, raycast=False)])
                 for i, p in enumerate(positions)], active=False)


def game_win_view():
    content = [
        node("bg", stretch(), [image([0.2, 0.66, 1, 1], imageType="Sliced")]),
        node("biasBar", rect((0.5, 1), pos=(0, -250), size=(900, 26), rotation=-3), [image([0.19, 0.92, 0.9, 1],
                                                                                           raycast=False)]),
        node("titleBg", rect((0.5, 1), pos=(0, -130), size=(760, 150)),
             [image([0.13, 0.45, 0.85, 1], raycast=False, imageType="Sliced")]),
        node("title", rect((0.5, 1), pos=(0, -130), size=(740, 140)), [text("", 80, WHITE, bold=True)]),
        sparks(),
    ] + plates(50, True) + [
        node("guessInfoBg", rect(pos=(0, -230), size=(820, 110)),
             [image([0.1, 0.14, 0.24, 1], raycast=False, imageType="Sliced")],
             [node("guessInfo", stretch(), [text("", 44, [0.6, 0.87, 1, 1], bold=True)])]),
        node("share", rect((0.5, 0), pos=(-215, 100), size=(400, 130)), [image(YELLOW_BUTTON, imageType="Sliced"),
                                                                         button()],
             [node("label", stretch(), [text("Share", 48, WHITE, bold=True)])]),
        node("nextWordBtn", rect((0.5, 0), pos=(215, 100), size=(400, 130)),
             [image(GREEN_BUTTON, imageType="Sliced"), button()],
             [node("nextWordBtnText", stretch(), [text("Next Word", 48, WHITE, bold=True)])]),
    ]
    return window("prefab_game_win_view", "Orvane.UI.GameWinView", (960, 1100), content)


def game_lose_view():
    content = [
        node("bg", stretch(), [image([0.2, 0.66, 1, 1], imageType="Sliced")]),
        node("heading", rect((0.5, 1), pos=(0, -130), size=(740, 120)), [text("Out of rows", 72, WHITE, bold=True)]),
    ] + plates(80, False) + [
        node("reviveBtn", rect((0.5, 0), pos=(0, 300), size=(560, 140)), [image(GREEN_BUTTON, imageType="Sliced"),
                                                                          button()],
             [node("label", stretch(), [text("Revive", 52, WHITE, bold=True)])]),
        node("nextWordBtn", rect((0.5, 0), pos=(0, 130), size=(560, 120)), [image(BLUE_BUTTON, imageType="Sliced"),
                                                                            button()],
             [node("label", stretch(), [text("Give Up", 46, WHITE, bold=True)])]),
    ]
    return window("prefab_game_lose_view", "Orvane.UI.GameLoseView", (960, 1200), content)


def window(name, key, size, content):
    return node(name, stretch(), [{"type": key, "uiType": "PopUp", "bgMask": "bgMask", "uiRoot": "uiRoot"}], [
        node("bgMask", stretch(), [image([0, 0, 0, 0.7])]),
        node("uiRoot", rect(size=size), None, content),
    ])


def dump(tree, depth=0):
    """One line per object (its fields inline), children indented below it:
    small enough to review and to diff."""
    pad = "  " * depth
    fields = {k: v for k, v in tree.items() if k != "children"}
    inline = json.dumps(fields, ensure_ascii=False, separators=(", ", ": "))
    children = tree.get("children")
    if not children:
        return pad + inline
    body = ",\n".join(dump(child, depth + 2) for child in children)
    return pad + inline[:-1] + ', "children": [\n' + body + "\n" + pad + "]}"


def write(folder, file_name, tree):
    os.makedirs(folder, exist_ok=True)
    text_ = dump(tree) + "\n"
    json.loads(text_)  # the output must stay valid JSON
    with open(os.path.join(folder, file_name), "w", encoding="utf-8") as out:
        out.write(text_)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    folder = os.path.join(assets, PREFAB_DIR)
    write(folder, CORE_GAME_VIEW, core_game_view())
    write(folder, GAME_WIN_VIEW, game_win_view())
    write(folder, GAME_LOSE_VIEW, game_lose_view())


if __name__ == "__main__":
    main()
