"""The window templates of the seasonal events: the event map (LevelView)
with its three card pages, the card cell that the object pool copies, the
start, end and help dialogs, the event level's win and lose dialogs and the
awards window with its row. make_templates.py writes them with the others.

Paths a script can address:

  LevelView/close, LevelView/help, LevelView/titleText, LevelView/timerText,
  LevelView/pageView/content/card0/cardImage (card0..card2; cells under
      cardImage are named cell0.. in level order, each with maskImage,
      lockIcon, lightBorder, progressFrame/progressBar),
  LevelView/pageView/content/card1/lockText (and lockPlate), LevelView/progress,
  LevelView/prevBtn, LevelView/nextBtn, LevelView/playBtn/playText,
  LevelView/playBtn/rvFlag,
  EventStartView/uiRoot/title, EventStartView/uiRoot/timerText,
  EventStartView/uiRoot/startBtn, EventStartView/uiRoot/close,
  EventEndView/uiRoot/okBtn, EventHelpView/uiRoot/continueBtn/continueBtnText,
  EventHelpView/uiRoot/tipsText, EventGameWinView/uiRoot/continueBtn,
  EventGameWinView/uiRoot/shareBtn, EventGameWinView/uiRoot/eventName,
  EventGameLoseView/uiRoot/backLevelBtn, EventGameLoseView/uiRoot/reviveBtn,
  AwardsView/uiRoot/close, AwardsView/uiRoot/medalImage,
  AwardsView/uiRoot/scroll/eventContent/item0/eventName (rows item0..).
"""

import make_templates as m
from make_templates import (BLACK, BUTTON_TEXT_EDGE, CLEAR, GREEN_BUTTON, WHITE, YELLOW_BUTTON, button,
                            card_button, close_button, from_top, image, node, picture, rect, stretch, text, window)

CARD_SIZE = 890
PLAY_BLUE = [0.25, 0.53, 0.93, 1]
MAP_TEXT = [0, 0, 0, 1]
MAP_TIMER = [0.4, 0.43, 0.5, 1]
CARD_PLACEHOLDER = [0.86, 0.9, 0.97, 1]
COVER = [0.55, 0.66, 0.9, 1]
LOCK_SHADE = [0, 0, 0, 0.45]
LOCK_PLATE = [0.1, 0.1, 0.13, 0.8]
DIALOG_TITLE = [0.13, 0.13, 0.15, 1]
DIALOG_TEXT = [0.3, 0.3, 0.33, 1]


def timer_line(name, y, size=40, width=700):
    # The clock sits just left of the centred countdown ("1d 01h", "09:41:07").
    return node(name + "Line", from_top(y, (width, 70)), None, [
        node("clock", rect((0.5, 0.5), pos=(-size * 2.6, 0), size=(size * 1.1, size * 1.1)),
             [picture("tex_event_clock", MAP_TIMER)]),
        node(name, rect(pos=(size * 0.4, 0), size=(width - 120, 70)), [text("", size, MAP_TIMER, bold=True)]),
    ])


# ------------------------------------------------------------ the event map

def card_page(index):
    # One page of the pager: the card picture, its cells (added by the code
    # under cardImage), and over a card after the current one the shade
    # and the lock with its message on a plate.
    lock = node("lockIcon", rect(pos=(0, 60), size=(200, 200)), [picture("tex_event_lock")], active=False)
    return node("card%d" % index, rect((0, 0.5), (0, 0.5), (1080 * index, 0), (1080, 1000)), None, [
        node("shadow", rect(pos=(0, -8), size=(CARD_SIZE + 24, CARD_SIZE + 24)),
             [picture("tex_dialog_bg", [0, 0, 0, 0.12], sliced=True)]),
        node("cardImage", rect(size=(CARD_SIZE, CARD_SIZE)), [image(CARD_PLACEHOLDER, raycast=False)]),
        node("comingsoon", rect(size=(CARD_SIZE, CARD_SIZE)), [image(LOCK_SHADE, raycast=False)], active=False),
        node("lockPlate", rect(pos=(0, -10), size=(840, 400)),
             [picture("tex_dialog_bg", LOCK_PLATE, sliced=True)], active=False),
        lock,
        node("lockText", rect(pos=(0, -120), size=(800, 120)),
             [text("Complete the card before to open this one", 44, WHITE, bold=True)], active=False),
    ])


def level_view():
    # The clear image catches a drag that starts on a bare picture or between cards.
    pages = node("pageView", rect(pos=(0, 120), size=(1080, 1000)),
                 [image(CLEAR), {"type": "ScrollRect", "horizontal": True, "vertical": False, "content": "content"}],
                 [node("content", rect((0, 0.5), (0, 0.5), (0, 0), (3240, 1000)), None,
                       [card_page(i) for i in range(3)])])
    play = node("playBtn", rect((0.5, 0), (0.5, 0), (0, 150), (620, 150)),
                [image(PLAY_BLUE, sprite="tex_dialog_btn", sliced=True), button()], [
                    node("playText", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 4],
                                      "sizeDelta": [-24, 0]},
                         [text("Play", 64, WHITE, bold=True, outline=(BUTTON_TEXT_EDGE, 2))]),
                    node("rvFlag", rect((1, 1), pos=(-20, -16), size=(84, 84)), [picture("tex_event_rv")],
                         active=False),
                ])
    arrow = lambda name, x, flip: node(name, rect(pos=(x, 120), size=(96, 96)),
                                       [image([0.55, 0.58, 0.66, 1], sprite="tex_event_arrow"), button()]) \
        if not flip else node(name, {**rect(pos=(x, 120), size=(96, 96)), "rotation": 180},
                              [image([0.55, 0.58, 0.66, 1], sprite="tex_event_arrow"), button()])
    children = [
        node("bg", stretch(), [image(WHITE)]),
        node("close", from_top(100, (110, 110), -450), [image(PLAY_BLUE, sprite="tex_close_l"), button()]),
        node("help", from_top(100, (100, 100), 450), [image(WHITE, sprite="tex_event_help"), button()]),
        node("titleText", from_top(100, (760, 110)), [text("", 64, MAP_TEXT, bold=True)]),
        timer_line("timerText", 200),
        pages,
        arrow("prevBtn", -505, False),
        arrow("nextBtn", 505, True),
        node("progressBg", rect((0.5, 0.5), pos=(0, -450), size=(300, 84)),
             [picture("tex_event_bar", [0.9, 0.93, 0.98, 1], sliced=True)]),
        node("progress", rect((0.5, 0.5), pos=(0, -450), size=(300, 84)), [text("0/9", 46, MAP_TEXT, bold=True)]),
        play,
        node("winEffect", rect(pos=(0, 120), size=(1080, 1080)), [picture("tex_event_rays")], active=False),
    ]
    return node("prefab_level_view", stretch(),
                [{"type": "Orvane.UI.LevelView", "uiType": "GameUI", "bgMask": "bg"}], children)


def card_mask():
    # One cell; the code sizes it (cover w x w, frame w - 3, bar w - 60).
    return node("prefab_card_mask", rect(size=(100, 100)), None, [
        node("maskImage", rect(size=(100, 100)), [image(COVER, sprite="tex_event_cell", sliced=True), button()]),
        node("lockIcon", rect(size=(100, 100)), [picture("tex_event_lock", [1, 1, 1, 0.9])]),
        node("progressFrame", rect(pos=(0, 0), size=(40, 40)), [picture("tex_event_bar", [0, 0, 0, 0.35], sliced=True)], [
            node("progressBar", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                 [image(GREEN_BUTTON, raycast=False, imageType="Filled")]),
        ], active=False),
        node("lightBorder", rect(size=(97, 97)), [picture("tex_event_frame", [1, 0.84, 0.3, 1], sliced=True)],
             active=False),
    ])


# --------------------------------------------------------------- dialogs

def dialog_bg():
    return node("bg", stretch(), [image(WHITE, sprite="tex_dialog_bg", sliced=True)])


# Below the title: the event's banner, 700 x 420.
def event_picture(y=370, size=(700, 420)):
    return node("endImage", from_top(y, size), [picture("tex_event_placeholder_end")])


def event_start_view():
    content = [
        dialog_bg(),
        node("title", from_top(90, (760, 100)), [text("", 60, DIALOG_TITLE, bold=True)]),
        close_button("close"),
        event_picture(),
        node("desc1", from_top(650, (780, 120)),
             [text("A new event is here! Solve its levels to uncover three picture cards.", 40, DIALOG_TEXT)]),
        timer_line("timerText", 750),
        card_button("startBtn", 0, m.BUTTONS_BOTTOM, 520, GREEN_BUTTON, "label", "Start", 50),
    ]
    return window("prefab_event_start_view", "Orvane.UI.EventStartView", (900, 1050), content)


def event_end_view():
    content = [
        dialog_bg(),
        node("title", from_top(90, (760, 100)), [text("Event over", 60, DIALOG_TITLE, bold=True)]),
        event_picture(),
        node("desc1", from_top(650, (780, 70)), [text("The event has ended.", 42, DIALOG_TEXT, bold=True)]),
        node("desc2", from_top(740, (780, 110)),
             [text("Your cards stay in Awards. A new event starts soon!", 38, DIALOG_TEXT)]),
        card_button("okBtn", 0, m.BUTTONS_BOTTOM, 520, GREEN_BUTTON, "label", "OK", 50),
    ]
    return window("prefab_event_end_view", "Orvane.UI.EventEndView", (900, 1010), content)


def event_help_view():
    icons = [node("icon%d" % (i + 1), from_top(300, (360, 360)), [picture(sprite)], active=False)
             for i, sprite in enumerate(["tex_event_help_cells", "tex_event_medal", "tex_event_clock"])]
    dots = [node("dot%d" % (i + 1), from_top(780, (28, 28), (i - 1) * 56), [picture("tex_event_dot")]) for i in range(3)]
    content = [
        dialog_bg(),
        node("title", from_top(90, (760, 100)), [text("How events work", 60, DIALOG_TITLE, bold=True)]),
        node("playInfoIcon", from_top(300, (300, 300)), [picture("tex_event_help_cells")]),
    ] + icons + [
        node("tipsText", from_top(620, (780, 200)), [text("", 42, DIALOG_TEXT)]),
    ] + dots + [
        card_button("continueBtn", 0, m.BUTTONS_BOTTOM, 520, PLAY_BLUE, "continueBtnText", "Continue", 50),
    ]
    return window("prefab_event_help_view", "Orvane.UI.EventHelpView", (900, 1000), content)


def result_plates(with_word):
    # Without the card and its words the plates sit under the ribbon, as in
    # the game's result windows.
    return m.plates(560 if with_word else m.WIN_PLATES_TOP, with_word, m.PLATE_SIZE[1] if with_word else 150)


def event_game_win_view():
    # The won cell drawn large: a 418-wide window onto the card (jigsawRect),
    # whose grid of cells (gridList) gives each cell's position.
    grid = node("jigsawGroup", rect((0, 1), (0, 1), (0, 0), (CARD_SIZE, CARD_SIZE)), None,
                [node("cell%d" % i, rect((0, 1), (0.5, 0.5), (0, 0), (100, 100))) for i in range(16)])
    jigsaw = node("jigsawMask", from_top(280, (418, 418)), [picture("tex_dialog_bg", [1, 1, 1, 1], sliced=True)], [
        node("jigsawRect", rect((0.5, 0.5), (0, 1), (0, 0), (CARD_SIZE, CARD_SIZE)), None, [
            node("cardImage", rect((0, 1), (0, 1), (0, 0), (CARD_SIZE, CARD_SIZE)), [image(CARD_PLACEHOLDER, raycast=False)]),
            grid,
        ]),
    ])
    content = [
        node("bg", stretch(), [image(m.RESULT_BG, sprite="tex_dialog_bg", sliced=True)]),
        node("lightEffect", from_top(280, (700, 700)), [picture("tex_event_rays")]),
    ] + m.title_ribbon(0, "title", "Level solved!", color=m.DARK_INK) + [
        jigsaw,
        node("eventName", from_top(520, (800, 70)), [text("", 42, m.DARK_INK, bold=True)]),
    ] + result_plates(True) + [
        card_button("shareBtn", -220, m.BUTTONS_BOTTOM, 400, YELLOW_BUTTON, "label", "Share"),
        card_button("continueBtn", 220, m.BUTTONS_BOTTOM, 400, GREEN_BUTTON, "label", "Continue"),
    ]
    return window("prefab_event_game_win_view", "Orvane.UI.EventGameWinView", (m.CARD_WIDTH, 1160), content)


def event_game_lose_view():
    content = [
        node("bg", stretch(), [image(m.RESULT_BG, sprite="tex_dialog_bg", sliced=True)]),
    ] + m.title_ribbon(0, "heading", "Out of rows", "tex_lose_ribbon_l") + result_plates(False) + [
        node("hint", from_top(480, (820, 60)), [text("Watch a video to try this level again", 36, WHITE)]),
        card_button("reviveBtn", 0, m.BUTTONS_BOTTOM + 104 + 24, 560, GREEN_BUTTON, "label", "Restart", 50, 136),
        card_button("backLevelBtn", 0, m.BUTTONS_BOTTOM, 560, WHITE, "label", "Back to Map", 40, 104, m.GIVE_UP_TEXT),
    ]
    return window("prefab_event_game_lose_view", "Orvane.UI.EventGameLoseView", (m.CARD_WIDTH, 840), content)


# ---------------------------------------------------------------- awards

def awards_item():
    return node("prefab_item_event_card", rect((0.5, 1), (0.5, 1), (0, 0), (400, 470)), None, [
        node("frame", stretch(), [picture("tex_dialog_bg", [0.94, 0.95, 0.98, 1], sliced=True)]),
        node("postcard", from_top(190, (360, 360)), [image(CARD_PLACEHOLDER, raycast=False)]),
        node("eventName", from_top(400, (380, 50)), [text("", 32, BLACK, bold=True)]),
        node("date", from_top(446, (380, 40)), [text("", 28, [0.47, 0.49, 0.56, 1])]),
    ])


def awards_view():
    scroll = node("scroll", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, -70],
                             "sizeDelta": [-60, -260]},
                  [{"type": "ScrollRect", "vertical": True, "content": "eventContent"}],
                  [node("eventContent", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                         "sizeDelta": [0, 1000]})])
    content = [
        node("bg", stretch(), [image(WHITE, sprite="tex_dialog_bg", sliced=True)]),
    ] + m.title_ribbon(0, "title", "Awards", color=m.DARK_INK) + [
        close_button("close"),
        node("medalImage", from_top(520, (260, 300)), [picture("tex_event_medal")]),
        node("emptyText", from_top(760, (780, 120)),
             [text("Complete event cards to collect them here.", 40, DIALOG_TEXT)]),
        scroll,
    ]
    return window("prefab_awards_view", "Orvane.UI.AwardsView", (960, 1400), content)


TEMPLATES = [
    ("prefab_level_view.prefab", level_view),
    ("prefab_card_mask.prefab", card_mask),
    ("prefab_event_start_view.prefab", event_start_view),
    ("prefab_event_end_view.prefab", event_end_view),
    ("prefab_event_help_view.prefab", event_help_view),
    ("prefab_event_game_win_view.prefab", event_game_win_view),
    ("prefab_event_game_lose_view.prefab", event_game_lose_view),
    ("prefab_awards_view.prefab", awards_view),
    ("prefab_item_event_card.prefab", awards_item),
]
