#pragma once
// Game code reaches HTTP only through the engine layer (engine/HttpClient.h).
#error "game code reaches libcurl only through the engine layer"
