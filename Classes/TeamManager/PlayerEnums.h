#pragma once
// Who a cricketer is to the game, and the four batting attributes.

// Picks the stylish-shot list and the hitting matrix of a batsman.
enum UserPlayerType {
    USER_PLAYER_TYPE_ORSEL = 0,  // "O.Quarne"
    USER_PLAYER_TYPE_TAVIN = 1,  // "T.Mentry"
    USER_PLAYER_TYPE_OTHER = 2,
};

// An attribute value is four times its level (0 to 80).
enum AttributeType {
    ATTRIBUTE_TYPE_TIMING = 1,
    ATTRIBUTE_TYPE_POWER = 2,
    ATTRIBUTE_TYPE_SPEED = 3,
    ATTRIBUTE_TYPE_STYLE = 4,
};
