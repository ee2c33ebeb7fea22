// Runs in the page before its own scripts (page.addInitScript): looks at
// every frame the page draws, read back from the canvas's WebGL drawing
// buffer right after the animation frame callback that drew it (before the
// browser shows it and the buffer is gone), so that a test sees even a
// picture that shows for a frame or two, which screenshots, taken far apart
// on a busy machine, would miss.
//
//   mollibekFrameWatch.watch(box, colourSource, least)   from the next frame
//       on, counts the pixels of the box ({ x, y, width, height } from the
//       top left) whose r, g and b make the colour condition (JavaScript
//       source over r, g, b) true; reports the first frame with at least
//       `least` of them
//   mollibekFrameWatch.seen()   that frame's count once there was one, else 0
//   mollibekFrameWatch.most()   the most pixels counted in a frame so far
//   mollibekFrameWatch.grab()   resolves to the next frame drawn, whole: its
//       RGBA pixels from the top row down, in base64
'use strict';

function installFrameWatch() {
    const realRequest = window.requestAnimationFrame.bind(window);
    let watching = null;
    let grabbing = [];
    window.requestAnimationFrame = (callback) => realRequest((time) => {
        callback(time);
        if (watching && !watching.seen)
            look(watching);
        if (grabbing.length > 0)
            grab(grabbing.splice(0));
    });

    function grab(waiting) {
        const canvas = document.getElementById('canvas');
        const gl = canvas && canvas.getContext('webgl');
        if (!gl) {
            grabbing.push(...waiting);
            return;
        }
        const { width, height } = canvas;
        const pixels = new Uint8Array(4 * width * height);
        gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        const rowBytes = 4 * width;
        let text = '';
        // WebGL counts rows from the bottom.
        for (let row = height - 1; row >= 0; row--)
            text += String.fromCharCode(...pixels.subarray(row * rowBytes, (row + 1) * rowBytes));
        const frame = btoa(text);
        for (const resolve of waiting)
            resolve(frame);
    }

    function look(what) {
        const canvas = document.getElementById('canvas');
        const gl = canvas && canvas.getContext('webgl');
        if (!gl)
            return;
        const { x, y, width, height } = what.box;
        const pixels = new Uint8Array(4 * width * height);
        // WebGL counts rows from the bottom.
        gl.readPixels(x, canvas.height - y - height, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        let count = 0;
        for (let at = 0; at < pixels.length; at += 4) {
            if (what.colour(pixels[at], pixels[at + 1], pixels[at + 2]))
                count++;
        }
        what.most = Math.max(what.most, count);
        if (count >= what.least)
            what.seen = count;
    }

    window.mollibekFrameWatch = {
        watch: (box, colourSource, least) => {
            watching = { box, colour: new Function('r', 'g', 'b', `return ${colourSource};`), least, seen: 0, most: 0 };
        },
        seen: () => watching.seen,
        most: () => watching.most,
        grab: () => new Promise((resolve) => grabbing.push(resolve)),
    };
}

module.exports = { installFrameWatch };
