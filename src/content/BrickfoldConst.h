#pragma once

namespace Brickfold {

// Shared constants of the game's content.
class BrickfoldConst {
public:
    // The asset paths the game loads by name; they are also the keys of the
    // object pools and of the resource cache. Code names a path through this
    // list rather than writing it out again (the layers below this one keep
    // their few paths themselves, and a test holds them equal to these).
    class Res {
    public:
        static constexpr const char* UIASSETPATHCONFIG = "Assets/Game/GameRes/Configs/UIAssetPathConfig.asset";
        static constexpr const char* BUILD_SETTINGS = "Assets/Game/GameRes/Configs/BuildSettings.json";
        static constexpr const char* PREFAB_COMMON_FLOAT_TIPS =
            "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";
        static constexpr const char* SND_BACKGROUND = "Assets/Game/GameRes/Audios/snd_background.mp3";
        static constexpr const char* SND_UI_CLICK = "Assets/Game/GameRes/Audios/snd_ui_click.mp3";
        static constexpr const char* PREFAB_WIN_GOLD_SPARK =
            "Assets/Game/GameRes/Prefabs/UI/prefab_win_gold_spark.prefab";
        static constexpr const char* PREFAB_COMMON_DIALOG = "Assets/Game/GameRes/Prefabs/UI/prefab_common_dialog.prefab";
        static constexpr const char* SND_GAME_NUM_CLICK_W = "Assets/Game/GameRes/Audios/snd_game_num_click_w.wav";
        static constexpr const char* PREFAB_STAGE_CHANGE_PARTICLE =
            "Assets/Game/GameRes/Prefabs/Game/prefab_stage_change_particle.prefab";
        static constexpr const char* SND_GAME_WIN = "Assets/Game/GameRes/Audios/snd_game_win.mp3";
        static constexpr const char* SND_STAGE_WIN = "Assets/Game/GameRes/Audios/snd_stage_win.mp3";
        static constexpr const char* SND_GAME_LOSE = "Assets/Game/GameRes/Audios/snd_game_lose.mp3";
        static constexpr const char* TABLE = "Assets/Game/GameRes/Texts/TableBytes/Table.bytes";
        static constexpr const char* SND_WHEEL_GET_REWARD = "Assets/Game/GameRes/Audios/snd_wheel_get_reward.mp3";
        static constexpr const char* PREFAB_AWARDS_VIEW = "Assets/Game/GameRes/Prefabs/UI/prefab_awards_view.prefab";
        static constexpr const char* ATLAS_COMMON_ALL = "Assets/Game/GameRes/Atlas/atlas_common_all.spriteatlas";
        static constexpr const char* ATLAS_GAME = "Assets/Game/GameRes/Atlas/atlas_game.spriteatlas";
        static constexpr const char* WORDLIB = "Assets/Game/GameRes/Texts/WordLib/WordLib.bytes";
        static constexpr const char* COMMONWORDLIB = "Assets/Game/GameRes/Texts/WordLib/CommonWordLib.bytes";
        static constexpr const char* SND_ENTER = "Assets/Game/GameRes/Audios/snd_enter.wav";
        static constexpr const char* SND_CHARACTER = "Assets/Game/GameRes/Audios/snd_character.wav";
        static constexpr const char* SND_BACKSPACE = "Assets/Game/GameRes/Audios/snd_backspace.wav";
        static constexpr const char* SND_BOARD_SOLVED = "Assets/Game/GameRes/Audios/snd_board_solved.wav";
        static constexpr const char* SND_WORD_REFUSED = "Assets/Game/GameRes/Audios/snd_word_refused.wav";
        static constexpr const char* PREFAB_CARD_MASK = "Assets/Game/GameRes/Prefabs/UI/prefab_card_mask.prefab";
        static constexpr const char* PREFAB_CARD_ITEM = "Assets/Game/GameRes/Prefabs/UI/prefab_card_item.prefab";
        static constexpr const char* PREFAB_ITEM_EVENT_CARD =
            "Assets/Game/GameRes/Prefabs/UI/prefab_item_event_card.prefab";
        static constexpr const char* ATLAS_EVENTS = "Assets/Game/GameRes/Atlas/atlas_events.spriteatlas";
        // The events' entry icons and card covers, read on first use.
        static constexpr const char* ATLAS_EVENT_ART = "Assets/Game/GameRes/Atlas/atlas_event_art.spriteatlas";
        static constexpr const char* PREFAB_LOADING_PAGE = "Assets/Game/GameRes/Prefabs/UI/prefab_loading_page.prefab";
        // The loading page's own small atlas: its first frame needs nothing else decoded.
        static constexpr const char* ATLAS_LOADING = "Assets/Game/GameRes/Atlas/atlas_loading.spriteatlas";
        // The result windows' pictures and the event windows' pieces, which the game screen never draws: read
        // when the first of them is asked for.
        static constexpr const char* ATLAS_RESULT = "Assets/Game/GameRes/Atlas/atlas_result.spriteatlas";
        static constexpr const char* ATLAS_EVENT_UI = "Assets/Game/GameRes/Atlas/atlas_event_ui.spriteatlas";
    };
};

}  // namespace Brickfold
