// Runs in the page before its own scripts (page.addInitScript): times every
// animation frame callback the page runs, the main thread's work for a
// frame (JavaScript, WebAssembly and the renderer's WebGL calls).
//
//   mollibekFrameTimes.reset()   starts counting afresh
//   mollibekFrameTimes.read()    { frames, busyMs, medianMs } since then:
//                                the frames' time in all and the median
//                                frame's, which the frames that other work
//                                on a busy machine broke into do not move
'use strict';

function installFrameTimer() {
    const realRequest = window.requestAnimationFrame.bind(window);
    let durations = [];
    window.requestAnimationFrame = (callback) => realRequest((time) => {
        const start = performance.now();
        try {
            callback(time);
        } finally {
            durations.push(performance.now() - start);
        }
    });
    window.mollibekFrameTimes = {
        reset: () => {
            durations = [];
        },
        read: () => {
            const sorted = [...durations].sort((a, b) => a - b);
            return {
                frames: durations.length,
                busyMs: durations.reduce((sum, ms) => sum + ms, 0),
                medianMs: sorted[Math.floor(sorted.length / 2)],
            };
        },
    };
}

module.exports = { installFrameTimer };
