// Runs in the page before its own scripts (page.addInitScript): times every
// animation frame callback the page runs, the main thread's work for a
// frame (JavaScript, WebAssembly and the renderer's WebGL calls).
//
//   mollibekFrameTimes.reset()   starts counting afresh
//   mollibekFrameTimes.read()    { frames, busyMs } since then
'use strict';

function installFrameTimer() {
    const realRequest = window.requestAnimationFrame.bind(window);
    let frames = 0;
    let busyMs = 0;
    window.requestAnimationFrame = (callback) => realRequest((time) => {
        const start = performance.now();
        try {
            callback(time);
        } finally {
            busyMs += performance.now() - start;
            frames++;
        }
    });
    window.mollibekFrameTimes = {
        reset: () => {
            frames = 0;
            busyMs = 0;
        },
        read: () => ({ frames, busyMs }),
    };
}

module.exports = { installFrameTimer };
