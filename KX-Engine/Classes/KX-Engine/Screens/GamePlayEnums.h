#pragma once
// The match scene's state, its result-banner kinds and its pager kinds.

// Read by the per-frame loops; written by the scene, the game types and the popups.
enum GamePlayState {
    STATE_NEW_OVER = 0,
    STATE_BANNER_DELAY = 1,
    STATE_WAITING = 2,
    STATE_READY = 3,
    STATE_RUN_UP = 4,
    STATE_BALL_LIVE = 5,
    STATE_BALL_DONE = 8,
    STATE_MATCH_OVER = 9,
    STATE_HIGH_SCORE_POPUP = 10,
    STATE_ADS_SCREEN = 11,
};

// The result banner of a ball or a match event; HUD_None shows no banner.
enum e_HUD_Spine_Animation {
    HUD_score_1 = 0,
    HUD_score_2 = 1,
    HUD_score_3 = 2,
    HUD_score_4 = 3,
    HUD_score_6 = 4,
    HUD_Perfect_Over = 5,
    HUD_Hit = 6,
    HUD_Miss = 7,
    HUD_Hat_Trick = 8,
    HUD_Game_Over = 9,
    HUD_Out_Bowled = 10,
    HUD_Out_LBW = 11,
    HUD_Out_Caught = 12,
    HUD_Out_Hit_Wicket = 13,
    HUD_Out_minus_5 = 14,
    HUD_None = 15,
    HUD_Wicket_Regained = 16,
};

// Which between-overs pager closed.
enum PaginationMenuType {
    PAGINATION_MENU_OVER_START = 0,
    PAGINATION_MENU_MID_OVER_WICKET = 1,
    PAGINATION_MENU_MATCH_END = 2,
};
