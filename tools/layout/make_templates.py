#!/usr/bin/env python3
"""Writes the window templates of the game screen, the result and lose windows,
the settings window and the guide, exit and rating dialogs, laid out for the
1080 x 1920 portrait reference screen.

    tools/layout/make_templates.py [ASSETS_DIR]

ASSETS_DIR defaults to the repository's assets/ folder. The build uses the
committed output; run this after changing the layout and commit both.

Coordinates are reference pixels, y growing upwards. Every element carries
the name its window class looks it up by. Images name their sprites from the
game atlas (assets-src/sprites/README.md lists them). A sprite that carries
its own colours (icons, squares, bubbles, plates, ribbons) keeps the image
colour white; a white sprite that the screens tint (keys, corner marks,
buttons, cards, the toggle) gets its colour here or from the window's code,
which also swaps the theme sprites and colours when a window opens.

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
  GameWinView/uiRoot/title, GameWinView/uiRoot/titleBg, GameWinView/uiRoot/vfx,
  GameWinView/uiRoot/leftTopImage/leftTopText,
  GameWinView/uiRoot/leftTopImage/leftTopNumText, GameWinView/uiRoot/guessInfoBg/guessInfo,
  GameWinView/uiRoot/share, GameWinView/uiRoot/nextWordBtn/nextWordBtnText,
  GameWinView/uiRoot/asideBtn, GameWinView/bgMask, GameWinView/showResultBtn (and
      the same three of GameLoseView),
  GameLoseView/uiRoot/heading, GameLoseView/uiRoot/reviveBtn, GameLoseView/uiRoot/nextWordBtn,
  GameLoseView/uiRoot/leftTopImage/leftTopNumText, GameLoseView/uiRoot/leftTopImage/leftTopMark,
  SettingViewUI/uiRoot/soundToggle (musicToggle, themeToggle, blindModeToggle,
      switchKeysToggle, multiColorToggle, hardModeToggle, reduceMotionToggle;
      each with "checkmark"),
  SettingViewUI/uiRoot/switchKeysText, SettingViewUI/uiRoot/hardModeHelp,
  SettingViewUI/uiRoot/hardModeBubble, SettingViewUI/uiRoot/guideButton,
  SettingViewUI/uiRoot/awardsButton/awardTips, SettingViewUI/uiRoot/supportButton,
  SettingViewUI/uiRoot/closeButton,
  GameGuide/uiRoot/titleBg/title, GameGuide/uiRoot/scrollRect/content/example0/tile0,
  GameGuide/uiRoot/bottomBg/okBtn,
  ExitView/uiRoot/title, ExitView/uiRoot/cancelBtn, ExitView/uiRoot/okBtn,
  RateUsView/uiRoot/closeBtn, RateUsView/uiRoot/upVoteBtn, RateUsView/uiRoot/downVoteBtn,
  GameStatisticsView/uiRoot/titleText, GameStatisticsView/uiRoot/closeBtn,
  GameStatisticsView/uiRoot/resetBtn, GameStatisticsView/uiRoot/share,
  GameStatisticsView/uiRoot/played/playedText (and winPercent, currentStreak,
      maxStreak), GameStatisticsView/uiRoot/distribution/guess4/bar/count
      (guess4..guess9), GameStatisticsView/uiRoot/nextDailyPanel/nextDailyTimeText,
  ResetStatisticsView/uiRoot/cancel, ResetStatisticsView/uiRoot/reset,
  HouseAdView/uiRoot/countdown/countdownText, HouseAdView/uiRoot/closeBtn,
  HouseAdView/uiRoot/card, HouseAdView/uiRoot/card/title, HouseAdView/uiRoot/footer.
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
SETTING_VIEW_UI = "prefab_setting_view_ui.prefab"
GAME_GUIDE = "prefab_game_guide.prefab"
EXIT_VIEW = "prefab_exit_view.prefab"
RATE_US_VIEW = "prefab_rate_us_view.prefab"
GAME_STATISTICS_VIEW = "prefab_game_statistics_view.prefab"
RESET_STATISTICS_VIEW = "prefab_reset_statistics_view.prefab"
HOUSE_AD_VIEW = "prefab_house_ad_view.prefab"

BOARDS = ["leftTop", "rightTop", "leftBottom", "rightBottom"]
BOARD_WORD_POS = {"leftTop": "LeftTop", "rightTop": "RightTop",
                  "leftBottom": "LeftBottom", "rightBottom": "RightBottom"}
KEY_ROWS = ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]

# Colours (light theme; the windows re-colour for dark mode).
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
BLACK = [0, 0, 0, 1]
GAP_LINE = [0.858, 0.89, 0.95, 1]
KEYBOARD_PANEL = [0.756, 0.847, 0.93, 1]
SELECTED_MODE = [0.16862746, 0.8156863, 0.64705884, 1]
UNSELECTED_MODE = [0.84705883, 0.8745098, 0.8980392, 1]
UNSELECTED_MODE_TEXT = [0.3019608, 0.3137255, 0.33333334, 1]
# The theme toggle: off (light theme) a pale track with a white knob and a
# sun; on (dark theme) a slate track with a moon.
TOGGLE_TRACK_OFF = [0.84, 0.86, 0.9, 1]
TOGGLE_TRACK_ON = [0.36, 0.4, 0.56, 1]
TOGGLE_KNOB_ON = [0.93, 0.94, 0.97, 1]
BACK_BUTTON = [0.25, 0.53, 0.94, 1]
GREEN_BUTTON = [0.17, 0.82, 0.65, 1]
YELLOW_BUTTON = [0.96, 0.72, 0.1, 1]
GIVE_UP_TEXT = [0.13, 0.45, 0.85, 1]
RESULT_BG = [0.2, 0.66, 1, 1]
BIAS_BAR = [0.19, 0.92, 0.9, 1]         # the band sprite is see-through
GUESS_INFO = [0.6, 0.87, 1, 1]
# Text on the yellow and green buttons keeps its edge on the bright colour.
BUTTON_TEXT_EDGE = [0, 0, 0, 0.22]
# Dark ink for text on the bright buttons, plates and ribbons, where white
# would not stand out enough (at least 4.5:1, 3:1 for large bold text).
DARK_INK = [0.06, 0.08, 0.1, 1]
# The count badges: a solid dark disc, on which the white figure stands out
# whatever the plate.
BADGE_DISC = [0.12, 0.14, 0.18, 1]

# The game screen's measures.
TOP_MARGIN = 40            # status bar
TOP_BAR_HEIGHT = 130
TOP_BOUND_FROM_TOP = 186   # the boards start below this line
ICON_BUTTON = 110          # tap area of the icon buttons
ICON_GLYPH = 80
SKIP_SIZE = 84
# Centres of the top bar's pieces, from the screen's left edge: two icons on
# the left, skip and the theme toggle mirrored on the right, the mode
# buttons in the middle.
SETTING_X = 80
STATISTICS_X = 192
SKIP_X = 876
THEME_X = 990
MODE_BUTTON_SIZE = (240, 96)
MODE_BUTTON_GAP = 16
TOGGLE_SIZE = (104, 64)    # the track sprite is 64 high
TOGGLE_KNOB = 52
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


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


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


def image(color=WHITE, raycast=True, sprite=None, sliced=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def picture(sprite, color=WHITE, sliced=False):
    """An image that only shows: taps pass through it."""
    return image(color, raycast=False, sprite=sprite, sliced=sliced)


def text(value, size, color, bold=False, alignment=None, outline=None):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color}
    if bold:
        c["bold"] = True
    if alignment:
        c["alignment"] = alignment
    if outline:
        c.update({"outline": True, "outlineColor": outline[0], "outlineWidth": outline[1]})
    return c


def button():
    return {"type": "Button"}


def red_dot(name, size=28, offset=(-10, -10), active=False):
    return node(name, rect((1, 1), (0.5, 0.5), offset, (size, size)), [picture("tex_red_dot")], active=active)


# ---------------------------------------------------------------- game screen

def top_bar_y():
    return -(TOP_MARGIN + TOP_BAR_HEIGHT / 2)


def top_rect(centre_x, size=(ICON_BUTTON, ICON_BUTTON)):
    return rect((0.5, 1), (0.5, 0.5), (centre_x - REFERENCE_WIDTH / 2, top_bar_y()), size)


def icon_button(name, centre_x, icon_name, sprite, red_tip=None):
    # The button is a clear tap area larger than its icon.
    children = [node(icon_name, rect(size=(ICON_GLYPH, ICON_GLYPH)), [picture(sprite)])]
    if red_tip:
        children.append(red_dot(red_tip, offset=(-16, -16)))
    return node(name, top_rect(centre_x), [image(CLEAR), button()], children)


def mode_button(name, label, offset_x, selected, red_point=False):
    width, height = MODE_BUTTON_SIZE
    children = [
        node(name + "_Img", stretch(),
             [image(SELECTED_MODE if selected else UNSELECTED_MODE, sprite="tex_btn_pill", sliced=True)]),
        node(name + "Text", stretch(), [text(label, 42, WHITE if selected else UNSELECTED_MODE_TEXT, bold=True)]),
    ]
    if red_point:
        # On the pill's shoulder, clear of its rounded end.
        children.append(red_dot("dailyRedPoint_Img", 26, offset=(-30, -8), active=True))
    return node(name, rect((0.5, 1), (0.5, 0.5), (offset_x, top_bar_y()), (width, height)), [button()], children)


def theme_toggle():
    # Off: the pale track with the knob and a sun on the left. On: the
    # "checkmark" covers it with the slate track, the knob on the right and
    # a moon. Only the track catches taps.
    knob_size = (TOGGLE_KNOB, TOGGLE_KNOB)
    inset = (TOGGLE_SIZE[1] - TOGGLE_KNOB) / 2
    knob_off = node("knobOff", rect((0, 0.5), (0, 0.5), (inset, 0), knob_size), [picture("tex_toggle_knob")],
                    [node("sun", rect(size=(36, 36)), [picture("tex_theme_sun")])])
    knob_on = node("knobOn", rect((1, 0.5), (1, 0.5), (-inset, 0), knob_size),
                   [picture("tex_toggle_knob", TOGGLE_KNOB_ON)],
                   [node("moon", rect(size=(36, 36)), [picture("tex_theme_moon")])])
    checkmark = node("checkmark", stretch(), [picture("tex_toggle_bg", TOGGLE_TRACK_ON, sliced=True)], [knob_on])
    return node("theme", top_rect(THEME_X, TOGGLE_SIZE),
                [image(TOGGLE_TRACK_OFF, sprite="tex_toggle_bg", sliced=True),
                 {"type": "Toggle", "isOn": False, "graphic": "checkmark"}],
                [knob_off, checkmark])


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
    return node("square%d" % index, rect(pos=(x, 0), size=(SQUARE, SQUARE)), [picture("tex_white_l")], [
        node("border", stretch(), [picture("tex_grid_border_l")], active=False),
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
    # the corner again after every refresh. It stays clear until a skip
    # reveals the board's word in it.
    x = board_x - width / 2 if left else board_x + width / 2
    y = board_y + height / 2 if top else board_y - height / 2
    pivot = (0 if left else 1, 1 if top else 0)
    return node(board_name + "Answer", rect(pivot=pivot, pos=(x, y), size=(width, 88)),
                [picture("tex_answer_bg_black", CLEAR, sliced=True)],
                [node(board_name + "Text", stretch(), [text("", 52, [0, 0, 0, 0], bold=True)])])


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
        # The key's lip takes the bottom four pixels.
        dy = -CORNER_INSET if ay == 1 else CORNER_INSET + 4
        marks.append(node(name, rect((ax, ay), (ax, ay), (dx, dy), (CORNER_SIZE, CORNER_SIZE)),
                          [picture("tex_key_corner")]))
    return node("corners", stretch(), None, marks, active=False)


def key(name, x, y, width, label, font_size=50):
    # The letter sits on the key's face, above its lip.
    letter_rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 2], "sizeDelta": [0, 0]}
    children = [node("letter", letter_rect, [text(label, font_size, BLACK, bold=True)])]
    if len(name) == 1:
        children.append(corner_marks())
    return node(name, rect(pos=(x, y), size=(width, KEY_HEIGHT)),
                [image(WHITE, sprite="tex_key_l", sliced=True), button(), {"type": "Orvane.UI.KeyboardKey"}],
                children)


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
    keys.append(key("Enter", -action_x, y, action_width, "ENTER", 34))
    keys.append(key("Backspace", action_x, y, action_width, "\u232b", 56))  # the erase-to-the-left sign
    return keys


def keyboard():
    # The panel reaches below the screen's edge, so that on a tall screen,
    # where the window raises the keyboard, no gap opens under it. Its top
    # corners are rounded; the window tints it by theme.
    keys_area = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                 "sizeDelta": [0, KEYBOARD_HEIGHT]}
    controller = node("keyboardController", keys_area, [{"type": "Orvane.UI.KeyboardController"}], keyboard_keys())
    bottom_bound = node("bottomBound", rect((0.5, 1), pos=(0, BOTTOM_BOUND_ABOVE_KEYBOARD), size=(0, 0)))
    return node("keyboardBg", rect((0.5, 0), (0.5, 0), (0, -KEYBOARD_SKIRT),
                                   (REFERENCE_WIDTH, KEYBOARD_HEIGHT + KEYBOARD_SKIRT)),
                [image(KEYBOARD_PANEL, sprite="tex_dialog_bg", sliced=True)], [bottom_bound, controller])


def tips():
    return node("tipsBg", rect((0.5, 1), (0.5, 1), (0, -(TOP_BOUND_FROM_TOP + 40)), (600, 104)),
                [picture("tex_answer_bg_black", CLEAR, sliced=True)],
                [node("tipsText", stretch(), [text("", 42, [1, 1, 1, 0], bold=True)], active=False)])


def normal_node():
    return node("normalNode", stretch(), None, [
        icon_button("setting", SETTING_X, "settting_Img", "tex_setting_l", "settingRedTip1"),
        icon_button("statistics", STATISTICS_X, "statistics_Img", "tex_statistics_l"),
    ])


def event_node():
    back = node("backLevelBtn", top_rect(SETTING_X, (100, 100)),
                [image(BACK_BUTTON, sprite="tex_btn_pill", sliced=True), button()],
                [node("icon", rect(size=(72, 72)), [picture("tex_back_d")])])
    settings = node("eventSetting", top_rect(STATISTICS_X, (ICON_GLYPH, ICON_GLYPH)),
                    [image(WHITE, sprite="tex_setting_l"), button()], [red_dot("settingRedTip2", offset=(-6, -6))])
    info = node("eventInfo", rect((0.5, 1), pos=(0, top_bar_y()), size=(520, 96)), [text("", 40, BLACK, bold=True)])
    return node("eventNode", stretch(), None, [back, settings, info], active=False)


def event_entry():
    return node("eventEntry", top_rect(THEME_X, (TOGGLE_SIZE[0] + 16, 88)),
                [image(YELLOW_BUTTON, sprite="tex_btn_pill", sliced=True), button()],
                [node("label", stretch(), [text("Event", 34, WHITE, bold=True, outline=(BUTTON_TEXT_EDGE, 2))]),
                 red_dot("eventRedTip", 26, offset=(-12, -8))], active=False)


# ------------------------------------------------------------- share card
#
# The share picture, drawn off screen at 1080 x 1920. ShareComponent stacks
# the rows it shows 75 apart, upwards from SHARE_UPPER_ROWS_BOTTOM for the
# upper boards and downwards from SHARE_LOWER_ROWS_TOP for the lower ones
# (pixels from the picture's bottom edge); the result boxes and the caption
# sit between them.

SHARE_BACKGROUND = [0.96, 0.97, 1, 1]
SHARE_CAPTION = [0.45, 0.48, 0.56, 1]
SHARE_ROW_PITCH = 75
SHARE_SQUARE = 66
SHARE_BOARD_X = 215
SHARE_UPPER_ROWS_BOTTOM = 983.5
SHARE_LOWER_ROWS_TOP = 716.5
SHARE_RESULT_HEIGHT = 90


def share_y(from_bottom):
    return from_bottom - REFERENCE_HEIGHT / 2


def share_row(board_name, index):
    upper = board_name.endswith("Top")
    centre = (SHARE_UPPER_ROWS_BOTTOM + (8 - index + 0.5) * SHARE_ROW_PITCH if upper
              else SHARE_LOWER_ROWS_TOP - (index + 0.5) * SHARE_ROW_PITCH)
    width = 5 * SHARE_ROW_PITCH - (SHARE_ROW_PITCH - SHARE_SQUARE)
    squares = [node("square%d" % i, rect(pos=((i - 2) * SHARE_ROW_PITCH, 0), size=(SHARE_SQUARE, SHARE_SQUARE)),
                    [picture("tex_share_square", [0.15, 0.15, 0.15, 1], sliced=True)]) for i in range(5)]
    return node("row%d" % index, rect(pos=(0, share_y(centre)), size=(width, SHARE_SQUARE)),
                [{"type": "Orvane.UI.ShareLine"}], squares)


def share_board(board_name):
    x = -SHARE_BOARD_X if board_name.startswith("left") else SHARE_BOARD_X
    # "<board>Lines": the game screen's own boards keep the plain names.
    return node(board_name + "Lines", rect(pos=(x, 0), size=(5 * SHARE_ROW_PITCH, 10)), None,
                [share_row(board_name, i) for i in range(ROWS)])


def share_result(board_name):
    x = -SHARE_BOARD_X if board_name.startswith("left") else SHARE_BOARD_X
    gap = 12
    if board_name.endswith("Top"):
        centre = SHARE_UPPER_ROWS_BOTTOM - gap - SHARE_RESULT_HEIGHT / 2
    else:
        centre = SHARE_LOWER_ROWS_TOP + gap + SHARE_RESULT_HEIGHT / 2
    width = 5 * SHARE_ROW_PITCH - (SHARE_ROW_PITCH - SHARE_SQUARE)
    return node(board_name + "Result", rect(pos=(x, share_y(centre)), size=(width, SHARE_RESULT_HEIGHT)),
                [picture("tex_btn_pill", sliced=True)],
                [node(board_name + "ResultText", stretch(), [text("", 58, WHITE, bold=True)])])


def share_card():
    caption_y = share_y((SHARE_UPPER_ROWS_BOTTOM + SHARE_LOWER_ROWS_TOP) / 2)
    children = [share_board(name) for name in BOARDS] + [share_result(name) for name in BOARDS] + [
        node("caption", rect(pos=(0, caption_y), size=(600, 56)), [text("Tessary", 40, SHARE_CAPTION, bold=True)]),
    ]
    return node("shareCard", stretch(), [image(SHARE_BACKGROUND, raycast=False), {"type": "Orvane.UI.ShareComponent"}],
                children, active=False)


def core_game_view():
    width = MODE_BUTTON_SIZE[0]
    children = [
        # Drawn first, so the screen's own background covers it whenever
        # the share camera is on.
        share_card(),
        node("bgMask", stretch(), [image(WHITE)]),
        node("topBound", rect((0.5, 1), pos=(0, -TOP_BOUND_FROM_TOP), size=(0, 0))),
        text_zone(),
        keyboard(),
        normal_node(),
        event_node(),
        mode_button("dailyBtn", "Daily", -(width + MODE_BUTTON_GAP) / 2, False, red_point=True),
        mode_button("practiceBtn", "Practice", (width + MODE_BUTTON_GAP) / 2, True),
        node("skip", top_rect(SKIP_X, (SKIP_SIZE, SKIP_SIZE)), [image(WHITE, sprite="tex_skip_l"), button()]),
        theme_toggle(),
        event_entry(),
        tips(),
    ]
    return node("prefab_core_game_view", stretch(),
                [{"type": "Orvane.UI.CoreGameView", "uiType": "GameUI", "bgMask": "bgMask"}], children)


# ------------------------------------------------------------ result windows
#
# Both windows are a rounded card (tinted by the window's theme colours)
# with the four boards' plates in a two-by-two grid; positions below are
# from the card's top edge.

CARD_WIDTH = 960
PLATE_SIZE = (420, 170)
PLATE_PITCH_X = 450
BUTTON_HEIGHT = 128


def from_top(y, size, x=0, pivot=(0.5, 0.5), rotation=None):
    return rect((0.5, 1), pivot, (x, -y), size, rotation=rotation)


def count_badge(board_name, centred=False):
    # The guess count in a small dark disc at the plate's corner (centred and
    # larger on the lose window, whose plates hold no word). The window
    # hides it for an unsolved board.
    if centred:
        r, size = rect(size=(96, 96)), 56
    else:
        r, size = rect((1, 0), (1, 0), (-16, 18), (60, 60)), 34
    return node(board_name + "NumText", r, [picture("tex_toggle_knob", BADGE_DISC), text("", size, WHITE, bold=True)])


def plate(board_name, x, y, with_word, height=PLATE_SIZE[1]):
    children = []
    if with_word:
        children.append(node(board_name + "Text", rect(pos=(0, 8), size=(PLATE_SIZE[0] - 40, 100)),
                             [text("", 66, DARK_INK, bold=True)]))
    else:
        children.append(node(board_name + "Mark", rect(pos=(0, 4), size=(96, 96)),
                             [text("?", 64, WHITE, bold=True)], active=False))
    children.append(count_badge(board_name, centred=not with_word))
    return node(board_name + "Image", from_top(y, (PLATE_SIZE[0], height), x),
                [picture("tex_win_word_bg", sliced=True)], children)


def plates(top, with_word, height=PLATE_SIZE[1]):
    result = []
    for name in BOARDS:
        x = -PLATE_PITCH_X / 2 if name.startswith("left") else PLATE_PITCH_X / 2
        y = top + height / 2 + (0 if name.endswith("Top") else height + 20)
        result.append(plate(name, x, y, with_word, height))
    return result


def card_button(name, x, bottom, width, color, label_name, label, font_size=42, height=BUTTON_HEIGHT,
                label_color=None):
    # The label rides on the button's face, above its lip: dark ink on a
    # coloured button, or the given colour on a white one.
    label_rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 4], "sizeDelta": [-24, 0]}
    label_text = text(label, font_size, label_color or DARK_INK, bold=True)
    return node(name, rect((0.5, 0), (0.5, 0), (x, bottom), (width, height)),
                [image(color, sprite="tex_dialog_btn", sliced=True), button()],
                [node(label_name, label_rect, [label_text])])


def sparks():
    # Stars about the title ribbon, shown when every board is solved.
    stars = [(-440, 12, 64, -10), (-366, -72, 36, 15), (440, 22, 68, 12), (364, -70, 34, -15)]
    return node("vfx", stretch(), None,
                [node("spark%d" % i, rect((0.5, 1), pos=(x, y), size=(s, s), rotation=r), [picture("tex_spark")])
                 for i, (x, y, s, r) in enumerate(stars)], active=False)


def title_ribbon(y, title_name, title_text="", sprite="tex_title_ribbon_l", color=WHITE):
    # The ribbon's band is the upper part of its sprite: the title sits on
    # the band, 11 pixels above the sprite's middle. The ribbon hangs over
    # the card's top edge.
    outline = ([0, 0, 0, 0.18], 2) if color == WHITE else None
    return [node("titleBg", from_top(y, (780, 150)), [picture(sprite, sliced=True)]),
            node(title_name, from_top(y - 11, (640, 110)), [text(title_text, 72, color, bold=True, outline=outline)])]


# Measures of the result window, from the card's top edge.
WIN_PLATES_TOP = 120
WIN_INFO_Y = 572
WIN_HEIGHT = 840
BUTTONS_BOTTOM = 48


def aside_button():
    # A small round button at the card's top right corner that puts the
    # card aside, so that the boards behind it can be seen.
    return node("asideBtn", rect((1, 1), (0.5, 0.5), (-56, -66), (80, 80)),
                [image(GREEN_BUTTON, sprite="tex_toggle_knob"), button()],
                [node("icon", rect(pos=(0, 2), size=(80, 80)), [text("▾", 54, DARK_INK, bold=True)])])


def show_result_button():
    # Shown while the card is aside, over the keyboard that a finished game
    # no longer needs; it brings the card back.
    return card_button("showResultBtn", 0, 150, 480, GREEN_BUTTON, "label", "Show result", 46, 124)


def game_win_view():
    content = [
        node("bg", stretch(), [image(RESULT_BG, sprite="tex_dialog_bg", sliced=True)]),
        # A soft band of light across the card, rising to the right; the
        # window tints it by theme.
        node("biasBar", stretch(), [image(BIAS_BAR, raycast=False, sprite="tex_bias_band")]),
    ] + title_ribbon(0, "title", color=DARK_INK) + [sparks()] + plates(WIN_PLATES_TOP, True) + [
        node("guessInfoBg", from_top(WIN_INFO_Y, (820, 104)), [picture("tex_win_info_bg_l", sliced=True)],
             [node("guessInfo", stretch(), [text("", 56, GUESS_INFO, bold=True)])]),
        card_button("share", -220, BUTTONS_BOTTOM, 400, YELLOW_BUTTON, "label", "Share"),
        card_button("nextWordBtn", 220, BUTTONS_BOTTOM, 400, GREEN_BUTTON, "nextWordBtnText", "Next Word"),
        aside_button(),
    ]
    return window("prefab_game_win_view", "Orvane.UI.GameWinView", (CARD_WIDTH, WIN_HEIGHT), content, aside=True)


LOSE_PLATE_HEIGHT = 150
LOSE_HINT_Y = 494
LOSE_HEIGHT = 860


def game_lose_view():
    content = [
        node("bg", stretch(), [image(RESULT_BG, sprite="tex_dialog_bg", sliced=True)]),
    ] + title_ribbon(0, "heading", "Out of rows", "tex_lose_ribbon_l") + plates(WIN_PLATES_TOP, False, LOSE_PLATE_HEIGHT) + [
        node("hint", from_top(LOSE_HINT_Y, (820, 60)),
             [text("One more row on every unsolved board", 36, WHITE)]),
        card_button("reviveBtn", 0, BUTTONS_BOTTOM + 104 + 24, 560, GREEN_BUTTON, "label", "Revive", 50, 136),
        # Giving up is the quieter choice: a white button.
        card_button("nextWordBtn", 0, BUTTONS_BOTTOM, 560, WHITE, "label", "Give Up", 40, 104, GIVE_UP_TEXT),
        aside_button(),
    ]
    return window("prefab_game_lose_view", "Orvane.UI.GameLoseView", (CARD_WIDTH, LOSE_HEIGHT), content, aside=True)


# ------------------------------------------------------- settings and dialogs
#
# The small windows share one look: a white card (dark in the dark theme,
# painted by the window), a title, dark text and the coloured card buttons
# of the result windows.

DIALOG_TITLE = [0.13, 0.13, 0.15, 1]
DIALOG_TEXT = [0.3, 0.3, 0.33, 1]
DIVIDER = [0.9, 0.91, 0.94, 1]
SWITCH_SIZE = (132, 76)
SWITCH_KNOB = 62


def dialog_card(title_name, title, y=84):
    return [node("bg", stretch(), [image(WHITE, sprite="tex_dialog_bg", sliced=True)]),
            node(title_name, from_top(y, (700, 100)), [text(title, 60, DIALOG_TITLE, bold=True)])]


def close_button(name):
    # The cross itself takes the taps: a clear tap area would turn opaque
    # when the window fades its graphics in.
    return node(name, rect((1, 1), (0.5, 0.5), (-84, -84), (96, 96)), [button()],
                [node("icon", stretch(12), [image(sprite="tex_close_l")])])


def switch(name, centre_y, x):
    # Off: the pale track with the knob on the left; on: the "checkmark"
    # covers it in the on colour with the knob on the right.
    width, height = SWITCH_SIZE
    inset = (height - SWITCH_KNOB) / 2
    knob = (SWITCH_KNOB, SWITCH_KNOB)
    checkmark = node("checkmark", stretch(), [picture("tex_toggle_bg", GREEN_BUTTON, sliced=True)],
                     [node("knobOn", rect((1, 0.5), (1, 0.5), (-inset, 0), knob), [picture("tex_toggle_knob")])])
    return node(name, from_top(centre_y, (width, height), x),
                [image(TOGGLE_TRACK_OFF, sprite="tex_toggle_bg", sliced=True),
                 {"type": "Toggle", "isOn": False, "graphic": "checkmark"}],
                [node("knobOff", rect((0, 0.5), (0, 0.5), (inset, 0), knob), [picture("tex_toggle_knob")]),
                 checkmark])


SETTING_WIDTH = 940
SETTING_ROW_TOP = 200
SETTING_ROW_PITCH = 124
SETTING_LABEL_X = 60          # from the card's left edge
SETTING_SWITCH_X = 340        # switch centre from the card's middle
SETTING_ROWS = [("soundToggle", "Sound"), ("musicToggle", "Music"), ("themeToggle", "Dark Mode"),
                ("blindModeToggle", "Color Blind Mode"), ("switchKeysToggle", None),
                ("multiColorToggle", "Multi-Color Keys"), ("hardModeToggle", "Hard Mode"),
                ("reduceMotionToggle", "Reduce motion")]
SETTING_BUTTONS_BOTTOM = 56
SETTING_HEIGHT = SETTING_ROW_TOP + len(SETTING_ROWS) * SETTING_ROW_PITCH + 2 * (BUTTON_HEIGHT + 24) + 40


def setting_row(index, toggle_name, label):
    centre_y = SETTING_ROW_TOP + index * SETTING_ROW_PITCH + SETTING_ROW_PITCH / 2
    label_width = 560
    label_x = -SETTING_WIDTH / 2 + SETTING_LABEL_X + label_width / 2
    # The key-layout row's label says which way round the keys are; the
    # window writes it.
    label_name = "switchKeysText" if label is None else "rowLabel"
    nodes = [node(label_name, from_top(centre_y, (label_width, 90), label_x),
                  [text(label or "Switch (Enter. . .⌫)", 44, DIALOG_TEXT, alignment="MiddleLeft")]),
             switch(toggle_name, centre_y, SETTING_SWITCH_X)]
    if index > 0:
        nodes.insert(0, node("divider", from_top(centre_y - SETTING_ROW_PITCH / 2, (SETTING_WIDTH - 100, 3)),
                             [image(DIVIDER, raycast=False)]))
    return nodes


def hard_mode_help(row_index):
    # A round "?" beside the hard-mode label, and the bubble it shows above
    # the row.
    centre_y = SETTING_ROW_TOP + row_index * SETTING_ROW_PITCH + SETTING_ROW_PITCH / 2
    help_x = -SETTING_WIDTH / 2 + SETTING_LABEL_X + 290
    help_button = node("hardModeHelp", from_top(centre_y, (64, 64), help_x), [button()],
                       [node("badge", stretch(), [image(GREEN_BUTTON, sprite="tex_toggle_knob")],
                             [node("mark", stretch(), [text("?", 38, DARK_INK, bold=True)])])])
    bubble = node("hardModeBubble", from_top(centre_y - 150, (760, 170)),
                  [image([0.15, 0.15, 0.17, 0.94], raycast=False, sprite="tex_dialog_bg", sliced=True)],
                  [node("bubbleText", stretch(30),
                        [text("Hard mode: a letter that is in none of the four words can no longer be typed.",
                              36, WHITE)])], active=False)
    return help_button, bubble


def setting_view_ui():
    content = dialog_card("title", "Settings") + [close_button("closeButton")]
    hard_index = 0
    for index, (toggle_name, label) in enumerate(SETTING_ROWS):
        content += setting_row(index, toggle_name, label)
        if toggle_name == "hardModeToggle":
            hard_index = index
    help_button, bubble = hard_mode_help(hard_index)
    content.append(help_button)
    row_bottom = SETTING_BUTTONS_BOTTOM + BUTTON_HEIGHT + 24
    content += [
        card_button("guideButton", -225, row_bottom, 410, GREEN_BUTTON, "label", "How to Play", 40),
        card_button("awardsButton", 225, row_bottom, 410, YELLOW_BUTTON, "label", "Awards", 40),
        card_button("supportButton", 0, SETTING_BUTTONS_BOTTOM, 860, BACK_BUTTON, "label", "Contact Support", 40),
    ]
    # The awards button's red mark, at its top right corner.
    content[-2]["children"].append(red_dot("awardTips", 36, offset=(-18, -14)))
    # The bubble comes last: it shows over the rows.
    content.append(bubble)
    return window("prefab_setting_view_ui", "Orvane.UI.SettingViewUI", (SETTING_WIDTH, SETTING_HEIGHT), content)


# The guide's examples: one guess each against the word SHONE, the state of
# every letter (g in place, y elsewhere, b in none of the words).
GUIDE_WIDTH = 960
GUIDE_TILE = 104
GUIDE_EXAMPLES = [
    ("SHORE", "gggbg", "S, H, O and E are in the word and in the right spot."),
    ("ONSET", "yyyyb", "O, N, S and E are in the word but in another spot."),
    ("LUMPS", "bbbby", "L, U, M and P are not in the word at all."),
]
GUIDE_TILE_NAMES = {"g": ("greenTile", "tex_green_block_l"), "y": ("yellowTile", "tex_yellow_block_l"),
                    "b": ("blackTile", "tex_gray_block_l")}
GUIDE_TITLE_HEIGHT = 150
GUIDE_BOTTOM_HEIGHT = 190
GUIDE_INTRO = ("Find the four hidden words in 9 guesses. Every guess goes on each board that is not solved yet, "
               "and each board colors its letters for its own word. Here the word is SHONE.")
GUIDE_EXAMPLE_PITCH = 260
GUIDE_CONTENT_HEIGHT = 250 + len(GUIDE_EXAMPLES) * GUIDE_EXAMPLE_PITCH
GUIDE_HEIGHT = GUIDE_TITLE_HEIGHT + GUIDE_CONTENT_HEIGHT + GUIDE_BOTTOM_HEIGHT


def guide_example(index, word, states, caption):
    top = 250 + index * GUIDE_EXAMPLE_PITCH
    tiles = []
    for i, (letter, state) in enumerate(zip(word, states)):
        tile_name, sprite = GUIDE_TILE_NAMES[state]
        x = (i - 2) * (GUIDE_TILE + 12)
        tiles.append(node("tile%d" % i, rect(pos=(x, 0), size=(GUIDE_TILE, GUIDE_TILE)), None, [
            node(tile_name, stretch(), [picture(sprite, sliced=True)]),
            node("letter", stretch(), [text(letter, 56, DARK_INK, bold=True)]),
        ]))
    row_ = node("tiles", from_top(GUIDE_TILE / 2, (5 * GUIDE_TILE + 48, GUIDE_TILE)), None, tiles)
    caption_ = node("caption", from_top(GUIDE_TILE + 60, (GUIDE_WIDTH - 120, 90)), [text(caption, 36, DIALOG_TEXT)])
    return node("example%d" % index, from_top(top, (GUIDE_WIDTH, GUIDE_EXAMPLE_PITCH), pivot=(0.5, 1)), None,
                [row_, caption_])


def game_guide():
    examples = [guide_example(i, *example) for i, example in enumerate(GUIDE_EXAMPLES)]
    intro = node("caption", from_top(110, (GUIDE_WIDTH - 120, 200)), [text(GUIDE_INTRO, 38, DIALOG_TEXT)])
    content_ = node("content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "sizeDelta": [0, GUIDE_CONTENT_HEIGHT]}, None, [intro] + examples)
    # Between the two bands.
    scroll = node("scrollRect", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                 "anchoredPosition": [0, (GUIDE_BOTTOM_HEIGHT - GUIDE_TITLE_HEIGHT) / 2],
                                 "sizeDelta": [0, -(GUIDE_TITLE_HEIGHT + GUIDE_BOTTOM_HEIGHT)]},
                  [{"type": "ScrollRect", "vertical": True, "content": "content"}], [content_])
    title_band = node("titleBg", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "sizeDelta": [0, GUIDE_TITLE_HEIGHT]},
                      [image([0.26, 0.53, 0.93, 1], raycast=False, sprite="tex_dialog_bg", sliced=True)],
                      [node("title", stretch(), [text("How to Play", 62, DARK_INK, bold=True)])])
    ok = card_button("okBtn", 0, (GUIDE_BOTTOM_HEIGHT - BUTTON_HEIGHT) / 2, 520, GREEN_BUTTON, "label", "OK", 48)
    bottom_band = node("bottomBg", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                    "sizeDelta": [0, GUIDE_BOTTOM_HEIGHT]},
                       [image([0.26, 0.53, 0.93, 1], raycast=False, sprite="tex_dialog_bg", sliced=True)], [ok])
    content = [node("bg", stretch(), [image(WHITE, sprite="tex_dialog_bg", sliced=True)]), scroll, title_band,
               bottom_band]
    return window("prefab_game_guide", "Orvane.UI.GameGuide", (GUIDE_WIDTH, GUIDE_HEIGHT), content)


SMALL_DIALOG = (900, 620)


def question_dialog(title, question):
    return dialog_card("title", title) + [
        node("content", from_top(250, (780, 200)), [text(question, 42, DIALOG_TEXT)])]


def exit_view():
    content = question_dialog("Leave the game?", "Your game is saved. You can go on with it next time.") + [
        card_button("cancelBtn", -210, BUTTONS_BOTTOM, 380, GREEN_BUTTON, "label", "Cancel"),
        card_button("okBtn", 210, BUTTONS_BOTTOM, 380, WHITE, "label", "Quit", 42, label_color=GIVE_UP_TEXT),
    ]
    return window("prefab_exit_view", "Orvane.UI.ExitView", SMALL_DIALOG, content)


def rate_us_view():
    content = question_dialog("Enjoying Tessary?", "Tell us with a tap. A rating in the store helps a lot!") + [
        close_button("closeBtn"),
        card_button("downVoteBtn", -210, BUTTONS_BOTTOM, 380, WHITE, "label", "Not really", 42,
                    label_color=GIVE_UP_TEXT),
        card_button("upVoteBtn", 210, BUTTONS_BOTTOM, 380, GREEN_BUTTON, "label", "Love it!"),
    ]
    return window("prefab_rate_us_view", "Orvane.UI.RateUsView", SMALL_DIALOG, content)
# --------------------------------------------------------- statistics window
#
# A white card (dark in the dark theme, recoloured by the window): the
# title and close, four figures, the wins by guesses as bars, the countdown
# to the next daily puzzle, reset and share.

STATS_WIDTH = 960
STATS_HEIGHT = 1320
STATS_TEXT = [0.13, 0.15, 0.2, 1]
STATS_LABEL = [0.4, 0.43, 0.5, 1]
STATS_PANEL = [0.92, 0.95, 0.99, 1]
STATS_SHARE = [0.26, 0.53, 0.93, 1]
STATS_BAR_TOP = 500
STATS_BAR_PITCH = 76
STATS_BAR_LEFT = -400
STATS_FIGURES = [("played", "Played"), ("winPercent", "Win %"), ("currentStreak", "Current Streak"),
                 ("maxStreak", "Max Streak")]


def stats_figure(name, label, x):
    return node(name, from_top(250, (220, 170), x), None, [
        node(name + "Text", rect((0.5, 1), (0.5, 1), (0, 0), (220, 100)), [text("0", 80, STATS_TEXT, bold=True)]),
        node("label", rect((0.5, 0), (0.5, 0), (0, 0), (220, 64)), [text(label, 30, STATS_LABEL)]),
    ])


def stats_bar(guesses, y):
    bar_rect = rect((0.5, 0.5), (0, 0.5), (STATS_BAR_LEFT, 0), (80, 56))
    count_rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-28, 0]}
    return node("guess%d" % guesses, from_top(y, (STATS_WIDTH - 80, 60)), None, [
        node("label", rect(pos=(STATS_BAR_LEFT - 30, 0), size=(40, 60)),
             [text(str(guesses), 40, STATS_TEXT, bold=True)]),
        node("bar", bar_rect, [image(WHITE, raycast=False, sprite="tex_stat_bar_grey", sliced=True)],
             [node("count", count_rect, [text("0", 34, DARK_INK, bold=True, alignment="MiddleRight")])]),
    ])


def game_statistics_view():
    figure_pitch = 225
    figures = [stats_figure(name, label, (i - 1.5) * figure_pitch) for i, (name, label) in enumerate(STATS_FIGURES)]
    bars = [stats_bar(4 + i, i * STATS_BAR_PITCH + 30) for i in range(6)]
    distribution = node("distribution", from_top(STATS_BAR_TOP, (STATS_WIDTH, 6 * STATS_BAR_PITCH), pivot=(0.5, 1)),
                        None, bars)
    # The icon is the button: the window's fade-in makes every image
    # opaque, so a clear tap area would not stay clear.
    close = node("closeBtn", from_top(80, (110, 110), 400), [image(WHITE, sprite="tex_close_l"), button()])
    countdown = node("nextDailyPanel", from_top(1025, (820, 150)),
                     [image(STATS_PANEL, raycast=False, sprite="tex_dialog_bg", sliced=True)], [
                         node("label", rect((0.5, 1), (0.5, 1), (0, -12), (780, 50)),
                              [text("Next Daily Puzzle", 32, STATS_LABEL)]),
                         node("nextDailyTimeText", rect((0.5, 0), (0.5, 0), (0, 14), (780, 80)),
                              [text("00:00:00", 60, STATS_TEXT, bold=True)]),
                     ])
    content = [
        node("bg", stretch(), [image(WHITE, sprite="tex_dialog_bg", sliced=True)]),
        node("titleText", from_top(80, (640, 100)), [text("Daily Statistics", 58, STATS_TEXT, bold=True)]),
        close,
    ] + figures + [
        node("distributionTitle", from_top(440, (820, 60)), [text("Guess Distribution", 40, STATS_TEXT, bold=True)]),
        distribution,
        countdown,
        card_button("resetBtn", -220, BUTTONS_BOTTOM, 400, WHITE, "label", "Reset", 42, label_color=GIVE_UP_TEXT),
        card_button("share", 220, BUTTONS_BOTTOM, 400, STATS_SHARE, "label", "Share"),
    ]
    return window("prefab_game_statistics_view", "Orvane.UI.GameStatisticsView", (STATS_WIDTH, STATS_HEIGHT), content)


RESET_RED = [0.9, 0.3, 0.28, 1]


def reset_statistics_view():
    content = [
        node("bg", stretch(), [image(WHITE, sprite="tex_dialog_bg", sliced=True)]),
        node("question", from_top(150, (720, 180)),
             [text("Reset the statistics of this mode?", 48, STATS_TEXT, bold=True)]),
        card_button("cancel", -180, BUTTONS_BOTTOM, 320, WHITE, "label", "Cancel", 42, label_color=GIVE_UP_TEXT),
        card_button("reset", 180, BUTTONS_BOTTOM, 320, RESET_RED, "label", "Reset"),
    ]
    return window("prefab_reset_statistics_view", "Orvane.UI.ResetStatisticsView", (800, 480), content)


# ------------------------------------------------------------- house ad
#
# The desktop's rewarded ad fills the screen: the game's blue with its band
# of light, an "Ad" badge, the countdown disc (the close cross takes its
# place once the reward is earned), a white card about the game with a row
# of coloured letter tiles, and a line at the bottom about the reward.

AD_BADGE = [0, 0, 0, 0.35]
# The grey close cross, darkened to stand out on the bright blue (7:1, not 2.7:1).
AD_CLOSE = [0.4, 0.4, 0.4, 1]
AD_TILES = ["tex_green_l", "tex_yellow_l", "tex_green_l", "tex_gray_l", "tex_green_l"]


def house_ad_tiles():
    pitch = 150
    tiles = [node("tile%d" % i, rect(pos=((i - 2) * pitch, 0), size=(136, 136)), [picture(sprite)],
                  [node("letter", stretch(), [text("", 84, DARK_INK, bold=True)])])
             for i, sprite in enumerate(AD_TILES)]
    return node("tiles", from_top(470, (5 * pitch, 150)), None, tiles)


def house_ad_view():
    card = node("card", rect(pos=(0, 40), size=(920, 1040)),
                [image(WHITE, sprite="tex_dialog_bg", sliced=True), button()], [
                    node("brand", from_top(90, (700, 70)), [text("TESSARY", 44, GIVE_UP_TEXT, bold=True)]),
                    node("title", from_top(240, (820, 200)), [text("", 72, DIALOG_TITLE, bold=True)]),
                    house_ad_tiles(),
                    node("caption", from_top(690, (800, 160)), [text("", 44, DIALOG_TEXT)]),
                    node("cta", rect((0.5, 0), (0.5, 0), (0, 60), (560, 136)),
                         [picture("tex_dialog_btn", GREEN_BUTTON, sliced=True)],
                         [node("label", stretch(), [text("Play now", 50, DARK_INK, bold=True)])]),
                ])
    content = [
        node("bg", stretch(), [image(RESULT_BG)]),
        node("biasBar", stretch(), [image(BIAS_BAR, raycast=False, sprite="tex_bias_band")]),
        node("adBadge", from_top(110, (140, 70), -420),
             [picture("tex_btn_pill", AD_BADGE, sliced=True), text("Ad", 40, WHITE, bold=True)]),
        node("countdown", from_top(110, (120, 120), 420), [picture("tex_toggle_knob", BADGE_DISC)],
             [node("countdownText", stretch(), [text("", 60, WHITE, bold=True)])]),
        node("closeBtn", from_top(110, (110, 110), 420), [image(AD_CLOSE, sprite="tex_close_l"), button()],
             active=False),
        card,
        node("footer", rect((0.5, 0), (0.5, 0), (0, 170), (1000, 80)), [text("", 42, DARK_INK, bold=True)]),
    ]
    return node("prefab_house_ad_view", stretch(),
                [{"type": "Orvane.UI.HouseAdView", "uiType": "PopUp", "bgMask": "bgMask",
                  "uiRoot": "uiRoot"}], [
                    node("bgMask", stretch(), [image([0, 0, 0, 0.7])]),
                    node("uiRoot", stretch(), None, content),
                ])


def window(name, key, size, content, aside=False):
    # A result window's card can be put aside: a tap on the dimming does it,
    # and the button beside the card brings it back.
    mask = [image([0, 0, 0, 0.7])] + ([button()] if aside else [])
    children = [node("bgMask", stretch(), mask), node("uiRoot", rect(size=size), None, content)]
    if aside:
        children.append(show_result_button())
    return node(name, stretch(), [{"type": key, "uiType": "PopUp", "bgMask": "bgMask", "uiRoot": "uiRoot"}], children)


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
    write(folder, SETTING_VIEW_UI, setting_view_ui())
    write(folder, GAME_GUIDE, game_guide())
    write(folder, EXIT_VIEW, exit_view())
    write(folder, RATE_US_VIEW, rate_us_view())
    write(folder, GAME_STATISTICS_VIEW, game_statistics_view())
    write(folder, RESET_STATISTICS_VIEW, reset_statistics_view())
    import event_templates
    for file_name, make in event_templates.TEMPLATES:
        write(folder, file_name, make())
    write(folder, HOUSE_AD_VIEW, house_ad_view())


if __name__ == "__main__":
    main()
