// Runs in the page before its own scripts (page.addInitScript): wraps
// requestAnimationFrame so that a test can withhold animation frames, as a
// hidden tab or a sleeping machine would, and give them back, and can
// pretend the page is hidden. Headless Chromium never hides a page itself.
//
//   mollibekFrames.hold()      frames asked for from now on wait
//   mollibekFrames.release()   the waiting ones are asked for again
//   mollibekFrames.waiting()   how many wait
//   mollibekFrames.setHidden(hidden)   document.visibilityState and
//                              document.hidden say so, and a
//                              visibilitychange event goes out
'use strict';

function installFrameHolder() {
    const realRequest = window.requestAnimationFrame.bind(window);
    const waiting = [];
    let held = false;
    let hidden = false;
    window.requestAnimationFrame = (callback) => {
        if (held) {
            waiting.push(callback);
            return 0;
        }
        return realRequest(callback);
    };
    Object.defineProperty(document, 'visibilityState', { get: () => (hidden ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { get: () => hidden });
    window.mollibekFrames = {
        hold: () => {
            held = true;
        },
        release: () => {
            held = false;
            for (const callback of waiting.splice(0))
                realRequest(callback);
        },
        waiting: () => waiting.length,
        setHidden: (value) => {
            hidden = value;
            document.dispatchEvent(new Event('visibilitychange'));
        },
    };
}

module.exports = { installFrameHolder };
