// Real touch input through the DevTools protocol (Input.dispatchTouchEvent),
// which Chromium turns into the Pointer Events a phone makes; Playwright's
// own touchscreen only taps. Each finger is known by a number of the test's
// choosing, and the protocol is told every finger still down.
'use strict';

// touchScreen(page): resolves to { down(finger, point), move(finger, point),
// up(finger), cancel() }, each resolving once the browser has taken the
// event; points are { x, y } in CSS pixels of the viewport.
async function touchScreen(page) {
    const protocol = await page.context().newCDPSession(page);
    const fingers = new Map();
    const point = (finger) => ({ id: finger, ...fingers.get(finger) });
    const send = (type, touchPoints) => protocol.send('Input.dispatchTouchEvent', { type, touchPoints });
    return {
        // the fingers already down and the new one
        down: (finger, { x, y }) => {
            fingers.set(finger, { x, y });
            return send('touchStart', [...fingers.keys()].map(point));
        },
        move: (finger, { x, y }) => {
            fingers.set(finger, { x, y });
            return send('touchMove', [...fingers.keys()].map(point));
        },
        // just the finger lifted
        up: (finger) => {
            const lifted = point(finger);
            fingers.delete(finger);
            return send('touchEnd', [lifted]);
        },
        cancel: () => {
            fingers.clear();
            return send('touchCancel', []);
        },
    };
}

// The middle of an element found by a Playwright locator.
async function middleOf(locator) {
    const box = await locator.boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

module.exports = { touchScreen, middleOf };
