#pragma once
// Small enumerations that the match state shares with the screens around it.

// The advertisement the match asks for after a delivery.
enum AdvertisementType {
    ADVERTISEMENT_TYPE_INTERSTITIAL = 0,
    ADVERTISEMENT_TYPE_REWARDED_VIDEO = 1,
    ADVERTISEMENT_TYPE_REWARDED_VIDEO_ALT = 2,
    ADVERTISEMENT_TYPE_NONE = 3,
};

// The endless partnership's high-score celebrations; NONE when none is due.
enum HighScoreScreenType {
    HIGH_SCORE_SCREEN_WEEKLY = 0,
    HIGH_SCORE_SCREEN_ALL_TIME = 1,
    HIGH_SCORE_SCREEN_NONE = 2,
};
