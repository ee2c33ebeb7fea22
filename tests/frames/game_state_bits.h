// A game's whole state as the raw bits of every game variable, written out
// after a tick and set again elsewhere (another build, the page), so that two
// renderers can draw the very same frame.
//
// The text form, one state after another:
//   state LABEL TICK ELAPSED_MS
//   NUMBER ELEMENT BITS        for every element of every game variable, by
//                              its number in tests/trace/game_variables
//   end
#ifndef MOLLIBEK_TESTS_FRAMES_GAME_STATE_BITS_H
#define MOLLIBEK_TESTS_FRAMES_GAME_STATE_BITS_H

#include <cstdint>
#include <cstdio>

// Writes every game variable's elements as they are now.
void writeGameStateBits(std::FILE *out);

// Sets one element of one variable to the bits given; the texture names are
// the renderer's own and stay as they are.
void setGameVariableBits(int number, int element, std::uint32_t bits);

#endif
