// The Pointer Events a touch screen makes, made by script in the page, for
// the engines whose automation makes no touch (WebKit's) or no cancelled
// touch (Firefox's): each finger's events go to the element under it, with
// pointerType "touch" and the finger's number as its pointer id.
'use strict';

function firePointerEvent({ type, finger, x, y }) {
    const target = document.elementFromPoint(x, y) || document.documentElement;
    target.dispatchEvent(new PointerEvent(type, {
        pointerId: 100 + finger, pointerType: 'touch', isPrimary: finger === 1, clientX: x, clientY: y,
        buttons: type === 'pointerup' || type === 'pointercancel' ? 0 : 1, width: 1, height: 1, pressure: 0.5,
        bubbles: true, cancelable: type !== 'pointercancel', composed: true,
    }));
}

// scriptedTouch(evaluate): the fingers of engines.js's tab, made by script
// through the tab's evaluate.
function scriptedTouch(evaluate) {
    const fingers = new Map();
    const fire = (type, finger) => evaluate(firePointerEvent, { type, finger, ...fingers.get(finger) });
    return {
        real: false,
        fingers,
        down: (finger, point) => {
            fingers.set(finger, point);
            return fire('pointerdown', finger);
        },
        move: (finger, point) => {
            fingers.set(finger, point);
            return fire('pointermove', finger);
        },
        up: async (finger) => {
            await fire('pointerup', finger);
            fingers.delete(finger);
        },
        cancel: async () => {
            for (const finger of fingers.keys())
                await fire('pointercancel', finger);
            fingers.clear();
        },
    };
}

module.exports = { scriptedTouch, firePointerEvent };
