// A player for long headless games: presses and releases keys and picks the
// time of each frame, from nothing but a seed and the game's own state, with
// integer arithmetic and the game's float comparisons only, so that every
// build of the game given the same seed plays the very same game.
#ifndef MOLLIBEK_TESTS_TRACE_TRACE_PLAYER_H
#define MOLLIBEK_TESTS_TRACE_TRACE_PLAYER_H

#include <cstdint>

void startTracePlayer(std::uint64_t seed);
// Sends this tick's key events, then returns the elapsed milliseconds of the
// frame that follows the tick.
int playTraceTick();

#endif
