// Every variable of the game. All state lives here, at file level, and every
// subsystem reads and writes it directly; nothing is allocated after start-up.
//
// Units: world coordinates span -1..1 over the board, +x right, +y up.
// Headings are degrees, 0 pointing up the screen and growing clockwise, so a
// heading a points along (sin(a * deg), cos(a * deg)). Rates are per
// reference tick; changeGameSpeed reference ticks make one second, and every
// tick scales its rates by gamespeed = changeGameSpeed / fps.
//
// Arithmetic: formulas are worked out in double and narrowed to float only
// when stored. With float operands C++ computes in float, so every formula
// over game variables promotes its first operand, and the first factor of
// every product, with double(...). Conversions to int truncate toward zero
// (truncToInt in core/numeric.h).
#ifndef MOLLIBEK_CORE_GAME_STATE_H
#define MOLLIBEK_CORE_GAME_STATE_H

// Time and frame rate
extern float changeGameSpeed;   // reference ticks per second (120); fixed
extern float fps;               // frames per second, from the last measuring window that closed
extern float gamespeed;         // reference ticks one real tick stands for, changeGameSpeed / fps;
                                // renewed by each frame of play, never on the title screen (0 until
                                // the first frame of play)
extern int timebase;            // elapsed ms at which the current measuring window began; -1 until
                                // the first has closed
extern int mytime;              // elapsed ms at the current frame
extern int myframe;             // frames counted in the current measuring window
extern int frame;               // frames drawn since start-up or the last reset: the clock of every
                                // blink and of the planets' spin

// Camera
extern float camx, camy;        // world point at the window's centre; follows the ship in play
extern float camz;              // height of the camera's eye above the plane (0); fixed
extern float ax, ay, az;        // direction the camera looks in, (0, 0, -1): straight down; fixed

// Ship
extern float shipx, shipy;      // centre of the ship, world units
extern float shipangle;         // heading, degrees
extern float shipxthrust, shipythrust; // velocity (not a force), world units per reference tick
extern float thrust;            // divisor of the engine's push (25000); fixed
extern float power;             // multiplier of the engine's push: 1, or 2 from double power to the reset
extern float booster;           // boost fuel, reference ticks of boosting; shown as BOOSTERS
extern bool shipAim;            // the ship holds the disc and circles it while aiming
extern int shipAimRotDirection; // sense in which the ship circles the held disc, 1 or -1
extern float shipAngleFromDisc; // while the disc is held, a quarter turn past the direction from
                                // the disc to the ship; the one angle in radians
extern bool kdown;              // 'k' has acted and has not been released since

// Disc
extern float discx, discy;      // centre of the disc, world units
extern float discxo, discyo;    // velocity, world units per reference tick
extern float discangle;         // drawn spin, degrees
extern bool takingShot;         // the disc moves fast enough to be potted (a wall's rebound slows it)
extern bool pottable;           // the ship has touched the disc since the last pot
extern int inPocket;            // ticks a potted disc still rests in its pocket; 0 when none does

// Enemy
extern float enemyx, enemyy;    // centre of the enemy, world units
extern float enemyangle;        // drawn spin, degrees
extern float enemyspeed;        // the enemy's speed factor, shown as LEVEL; the planets and double
                                // power come at set levels
extern float enemySpeedupRate;  // growth of enemyspeed per reference tick; fixed

// Board and pockets
extern float platformRotation;  // the board's rotation, degrees
extern float prs;               // phase of the board's swing, degrees; the rotation is 1440 sin^2 of it
extern float platformRotationSpeed; // growth of prs per reference tick, degrees; fixed
extern float rotd;              // the board's turn in this tick, degrees: what carries the ship
extern float roto;              // platformRotation as the previous tick left it
extern int pocketLeftHitCount, pocketRightHitCount, pocketTopHitCount; // pots in a row into each
                                // pocket; none takes a third
extern int timeSinceLastReboundA, timeSinceLastReboundB, timeSinceLastReboundC, timeSinceLastReboundD;
                                // ticks since the disc last rebounded off the top-left, top-right,
                                // bottom-left and bottom-right corner walls; kept across games

// Scenery
extern float planetx, planety;  // centre of the first planet, world units
extern float planetx2, planety2; // centre of the second planet
extern float planetx3, planety3; // centre of the third planet
extern bool starfield;          // the star layer is drawn; fixed

// Game flow
extern bool intro;              // the title screen shows
extern bool gameover;           // the ship is lost in space
extern bool warning;            // the ship is off the board, holding the disc
extern bool gameoverStart;      // this game's loss countdown has started (it starts once a game)
extern int gameOverCountDown;   // frames left until the reset; the countdown's start replaces the
                                // start value before it is ever counted
extern int hit;                 // discs potted in this game, shown as POTS

// Input and textures
extern bool KeyDown[256];       // the keys held, by character code
// The GL texture name of each slot: start-up fills the fourteen slots of
// presentation/texture_table.h, and slot 14 stays 0. The game has always
// had the fifteenth: the tick trace records all of them, and the texture
// tests load into it without disturbing a slot that is drawn.
extern unsigned int texName[15];
extern int textureNum;          // textures loaded so far, so the slot the next load fills

// Radians per degree: pi/180 in single precision
extern float deg;

// Puts one game back to its start values; the kept variables (frame-rate
// measurement, gamespeed, fixed settings, keys, textures, rebound timers)
// are left alone. Ends by placing the camera.
void resetVars();

#endif
