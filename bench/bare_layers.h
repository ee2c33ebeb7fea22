// The textured layers of a frame, drawn bare: the same pictures with the same
// GL state, with nothing of the game's own around them. The baseline the
// game's frames are measured against, on the desktop and in the page.
#ifndef MOLLIBEK_BENCH_BARE_LAYERS_H
#define MOLLIBEK_BENCH_BARE_LAYERS_H

// A frame of play mid-game, with the first planet in view: it stays put
// between frames, since only ticks move it.
void setUpPlay();
void setUpTitle();

// The layers of a frame of play, and the title's square; neither swaps.
void drawBareLayersOfPlay();
void drawBareTitle();

#endif
