// game.cpp: the shared game state needs no code of its own yet; the topic
// files hold the routines.
#include "game/engine/game.h"
