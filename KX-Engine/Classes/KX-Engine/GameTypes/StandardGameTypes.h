#pragma once
// The seven standard game types.
#include "KX-Engine/Classes/KX-Engine/GameTypes/BoundariesGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ChaseGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ConsecutiveBoundariesGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ConsecutiveSixesGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/SixesGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/SlogGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/SurviveGameType.h"
