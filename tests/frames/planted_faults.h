// Faults planted in the game's own GL calls, for the desktop's frames only:
// each wraps one GL function (the linker's --wrap) and, once planted, draws
// the game wrongly in one small way.
//
//   sprite-off        the disc one pixel to the right
//   rotation-flipped  the ship turned the other way
//   wrong-texture     the enemy's picture where the ship's belongs
//   blending-off      no blending at all
//   text-colour       yellow texts drawn orange
#ifndef MOLLIBEK_TESTS_FRAMES_PLANTED_FAULTS_H
#define MOLLIBEK_TESTS_FRAMES_PLANTED_FAULTS_H

// False for a name not listed above.
bool plantFault(const char *name);

#endif
