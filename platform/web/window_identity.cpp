#include "core/window_identity.h"

// The page names the game itself, in its title and heading: there is no
// window of the game's own to label.
void setWindowIdentity()
{
}
