// tick_trace: plays a long game headless, exactly as the toolkit would drive
// it (key events, a tick, a frame at the elapsed time), and prints a digest of
// every game variable, chained over all the ticks so far, every few ticks.
// Two builds of the game that print the same digests played the same game to
// the last bit; --dump prints every variable around the ticks where two
// builds part, naming the step (the keys, the tick or the frame) that did it.
//
//   tick_trace [--seed N] [--ticks N] [--every N] [--dump FROM TO]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/keyboard.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/tick.h"
#include "tests/trace/game_variables.h"
#include "tests/trace/trace_player.h"

static std::uint64_t digest = 14695981039346656037ULL;

static std::size_t elementBytes(VariableKind kind)
{
    return kind == boolVariable ? 1 : 4;
}

// FNV-1a over the bytes of every variable
static void digestVariables()
{
    for (int n = 0; n < gameVariableCount; n++) {
        const GameVariable &v = gameVariables[n];
        const unsigned char *bytes = static_cast<const unsigned char *>(v.address);
        for (std::size_t b = 0; b < v.count * elementBytes(v.kind); b++) {
            digest ^= bytes[b];
            digest *= 1099511628211ULL;
        }
    }
}

static void dumpVariables(long tickNumber, const char *step)
{
    char value[64];
    for (int n = 0; n < gameVariableCount; n++) {
        const GameVariable &v = gameVariables[n];
        for (std::size_t i = 0; i < v.count; i++) {
            formatVariable(value, sizeof value, v, i);
            if (v.count == 1)
                std::printf("%ld %s %s=%s\n", tickNumber, step, v.name, value);
            else
                std::printf("%ld %s %s[%zu]=%s\n", tickNumber, step, v.name, i, value);
        }
    }
}

struct Tally {
    long games, catches, pots;
};

static void tallyTick(Tally &tally, bool wasIntro, bool wasAiming, int hitsBefore)
{
    if (wasIntro && !intro)
        tally.games = tally.games + 1;
    if (!wasAiming && shipAim)
        tally.catches = tally.catches + 1;
    if (hit > hitsBefore)
        tally.pots = tally.pots + 1;
}

static long numberAfter(int argc, char **argv, int &i)
{
    if (i + 1 >= argc) {
        std::fprintf(stderr, "tick_trace: %s needs a number\n", argv[i]);
        std::exit(2);
    }
    i = i + 1;
    return std::strtol(argv[i], nullptr, 10);
}

int main(int argc, char **argv)
{
    long seed = 1, ticks = 3000000, every = 100000, dumpFrom = -1, dumpTo = -1;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--seed") == 0)
            seed = numberAfter(argc, argv, i);
        else if (std::strcmp(argv[i], "--ticks") == 0)
            ticks = numberAfter(argc, argv, i);
        else if (std::strcmp(argv[i], "--every") == 0)
            every = numberAfter(argc, argv, i);
        else if (std::strcmp(argv[i], "--dump") == 0) {
            dumpFrom = numberAfter(argc, argv, i);
            dumpTo = numberAfter(argc, argv, i);
        } else {
            std::fprintf(stderr, "usage: tick_trace [--seed N] [--ticks N] [--every N] [--dump FROM TO]\n");
            return 2;
        }
    }
    if (every < 1)
        every = 1;

    releaseAllKeys();
    startTracePlayer(std::uint64_t(seed));
    Tally tally = {0, 0, 0};
    for (long t = 1; t <= ticks; t++) {
        const bool dumping = t >= dumpFrom && t <= dumpTo;
        const bool wasIntro = intro, wasAiming = shipAim;
        const int hitsBefore = hit;

        const int elapsedMs = playTraceTick();
        if (dumping)
            dumpVariables(t, "keys");
        tick();
        if (dumping)
            dumpVariables(t, "tick");
        drawFrame(elapsedMs);
        if (dumping)
            dumpVariables(t, "frame");

        tallyTick(tally, wasIntro, wasAiming, hitsBefore);
        digestVariables();
        if (t % every == 0)
            std::printf("tick %ld digest %016llx\n", t, static_cast<unsigned long long>(digest));
    }
    std::printf("ticks %ld games %ld catches %ld pots %ld digest %016llx\n", ticks, tally.games, tally.catches,
                tally.pots, static_cast<unsigned long long>(digest));
    return 0;
}
