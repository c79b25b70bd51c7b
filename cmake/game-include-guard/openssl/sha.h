#pragma once
// Game code reaches hashing only through the engine layer.
#error "game code reaches OpenSSL only through the engine layer"
