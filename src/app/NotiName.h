#pragma once

namespace Brickfold::Scripts {

// The names of the facade's notifications. Some are sent but heard by
// nobody, or listed but never sent; they stay so every name the game has
// used keeps its text. The texts are part of the game's vocabulary and must
// not change, including the misspelt "receove".
class NotiName {
public:
    // Body: float, the progress to add.
    static constexpr const char* LOADING_PROGRESS_UPDATE = "loading.progress.update";
    static constexpr const char* LOADING_COMPLETED = "loading.completed";
    // Body: text, the asset path of the sound clip.
    static constexpr const char* PLAY_SOUND = "play.sound";
    static constexpr const char* STOP_SOUND = "stop.sound";
    static constexpr const char* PLAY_HOME_BG_MUSIC = "play.home.bg.music";
    static constexpr const char* PLAY_GAME_BG_MUSIC = "play.game.bg.music";
    static constexpr const char* FADE_OUT_GAME_BG_MUSIC = "fade.out.game.bg.music";
    static constexpr const char* FADE_IN_GAME_BG_MUSIC = "fade.in.game.bg.music";
    static constexpr const char* PAUSE_BG_MUSIC = "pause.bg.music";
    static constexpr const char* UPDATE_ITEM_INFO = "update.item.info";
    static constexpr const char* JUST_RECEIVE_BY_CHAP_REWARD = "just.receove.by.chap.reward";
    static constexpr const char* REFRESH_GAME_UI_WHEN_RESTART = "refresh.game.ui.when.restart";
    // Body: text, the tip to show.
    static constexpr const char* UPDATE_TIPS_TEXT = "update.tips.text";
    static constexpr const char* UPDATE_GUESS_LETTER_COUNT = "update.guess.letter.count";
    static constexpr const char* UPDATE_MODE_BTN = "update.mode.btn";
    static constexpr const char* UPDATE_ENTER_DELETE_BTN_POS = "update.enter.delete.btn.pos";
    static constexpr const char* UPDATE_LANGUAGE_FLAG = "update.language.flag";
    static constexpr const char* SHOW_LOSE_ANSWER = "show.lose.answer";
    static constexpr const char* UPDATE_SKIP_BTN = "update.skip.btn";
    static constexpr const char* RESET_STATISTICS = "reset.statistics";
    static constexpr const char* COMPLETE_CARD = "complete.card";
    static constexpr const char* UPDATE_CARD_PROGRESS = "update.card.progress";
    static constexpr const char* CANCEL_OTHER_SELECT = "cancel.other.select";
    static constexpr const char* RESTART_EVENT = "restart.event";
    static constexpr const char* CONTINUE_EVENT = "continue.event";
    static constexpr const char* UPDATE_EVENT_ENTRY_WHEN_END = "update.event.entry.when.end";
    static constexpr const char* UPDATE_AWARD_TIPS = "update.award.tips";
    static constexpr const char* UPDATE_EVENT_REDTIP = "update.event.tips";
    static constexpr const char* UPDATE_MAIN_THEME_STATE = "update.main.theme.state";
};

}  // namespace Brickfold::Scripts
