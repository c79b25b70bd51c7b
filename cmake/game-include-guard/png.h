#pragma once
// Game code reaches pictures only through the engine layer.
#error "game code reaches libpng only through the engine layer"
