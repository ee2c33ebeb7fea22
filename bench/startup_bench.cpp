// The game's start-up, launch to its first frame shown, with its gamepads and
// without: the shipped game and the same game built without the pad part
// (no SDL), started in turn, each with first_frame_shim preloaded. Run it
// under an X server, in the folder that holds the pictures.
// Usage: startup_bench GAME GAME_WITHOUT_PADS FIRST_FRAME_SHIM [--quick]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

static double seconds(const timespec &t)
{
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Milliseconds from the launch to the first frame, or a negative number
// where the game showed none.
static double launchToFirstFrameMs(const char *game, const char *shim)
{
    int frameTime[2];
    if (pipe(frameTime) != 0)
        return -1;
    timespec launch;
    clock_gettime(CLOCK_MONOTONIC, &launch);
    const pid_t child = fork();
    if (child == 0) {
        close(frameTime[0]);
        setenv("LD_PRELOAD", shim, 1);
        setenv("MOLLIBEK_FIRST_FRAME_FD", std::to_string(frameTime[1]).c_str(), 1);
        execl(game, game, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(frameTime[1]);
    // A game that shows nothing in a minute is not waited for.
    pollfd told = {frameTime[0], POLLIN, 0};
    timespec frame;
    const bool shown = poll(&told, 1, 60000) == 1 && read(frameTime[0], &frame, sizeof frame) == sizeof frame;
    close(frameTime[0]);
    if (!shown)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return shown ? (seconds(frame) - seconds(launch)) * 1000 : -1;
}

static double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench GAME GAME_WITHOUT_PADS FIRST_FRAME_SHIM [--quick]\n");
        return 2;
    }
    const bool quick = argc > 4 && std::strcmp(argv[4], "--quick") == 0;
    const int rounds = quick ? 3 : 41;
    std::vector<double> withPads;
    std::vector<double> withoutPads;
    std::vector<double> differences;
    // One of each, untimed, fills the disk cache for both.
    for (int round = -1; round < rounds; round++) {
        const double with = launchToFirstFrameMs(argv[1], argv[3]);
        const double without = launchToFirstFrameMs(argv[2], argv[3]);
        if (with < 0 || without < 0) {
            std::fprintf(stderr, "startup_bench: a game showed no frame\n");
            return 1;
        }
        if (round < 0)
            continue;
        withPads.push_back(with);
        withoutPads.push_back(without);
        differences.push_back(with - without);
    }
    std::printf("launch to the first frame, median of %d each, in turn:\n", rounds);
    std::printf("  with the gamepads (SDL)  %7.1f ms (%.1f to %.1f)\n", median(withPads),
                *std::min_element(withPads.begin(), withPads.end()),
                *std::max_element(withPads.begin(), withPads.end()));
    std::printf("  without them             %7.1f ms (%.1f to %.1f)\n", median(withoutPads),
                *std::min_element(withoutPads.begin(), withoutPads.end()),
                *std::max_element(withoutPads.begin(), withoutPads.end()));
    std::printf("  the pads' part, pair by pair: median %+.1f ms, %.2f x\n", median(differences),
                median(withPads) / median(withoutPads));
    return 0;
}
