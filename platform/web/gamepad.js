// Gamepads with the standard mapping, read every animation frame (pads send
// no events for their buttons), holding the game's keys as the keyboard does:
//   A (0)                              space: start, shoot
//   d-pad left, right (14, 15),
//   the left stick's x beyond 0.5      j, l: turn
//   d-pad up (12), right trigger (7)   i: thrust
//   B (1), right shoulder (5)          o: boost
//   X (2)                              k: turn about
// While a pad is connected the page shows its buttons in the keys line.
(function () {
  'use strict';
  var buttonKeys = [[0, ' '], [14, 'j'], [15, 'l'], [12, 'i'], [7, 'i'], [1, 'o'], [5, 'o'], [2, 'k']];
  var deadZone = 0.5;
  // Each pad is a key source of its own (16 to 31), by its index.
  var firstSource = 16;
  var held = [];  // pad index -> { key: true } for the keys it holds
  var reading = false;

  function keysOf(pad) {
    var keys = {};
    buttonKeys.forEach(function (pair) {
      var button = pad.buttons[pair[0]];
      if (button && button.pressed)
        keys[pair[1]] = true;
    });
    var x = pad.axes.length > 0 ? pad.axes[0] : 0;
    if (x < -deadZone)
      keys.j = true;
    if (x > deadZone)
      keys.l = true;
    return keys;
  }

  function holdOnly(index, keys) {
    var was = held[index] || {};
    Object.keys(was).forEach(function (key) {
      if (!keys[key])
        Module.releaseKey(firstSource + index, key);
    });
    Object.keys(keys).forEach(function (key) {
      if (!was[key])
        Module.holdKey(firstSource + index, key);
    });
    held[index] = keys;
  }

  // The browser hands out a new snapshot of each pad every time.
  function connectedPads() {
    return Array.prototype.filter.call(navigator.getGamepads(), function (pad) {
      return pad && pad.connected && pad.index < 16;
    });
  }

  function read() {
    var pads = connectedPads();
    var seen = {};
    pads.forEach(function (pad) {
      seen[pad.index] = true;
      if (Module.gameRuns())
        holdOnly(pad.index, keysOf(pad));
    });
    held.forEach(function (keys, index) {
      if (!seen[index])
        holdOnly(index, {});
    });
    document.documentElement.classList.toggle('pad', pads.length > 0);
    reading = pads.length > 0;
    if (reading)
      requestAnimationFrame(read);
  }

  function startReading() {
    if (!reading) {
      reading = true;
      requestAnimationFrame(read);
    }
  }

  if (!navigator.getGamepads)
    return;
  window.addEventListener('gamepadconnected', startReading);
  // A pad that is gone lets its keys go at the next reading.
  window.addEventListener('gamepaddisconnected', startReading);
  // The page has let go of every key (page_keys.cpp): the buttons still down
  // hold their keys again at the next reading.
  function forgetHeld() {
    held = [];
  }
  window.addEventListener('blur', forgetHeld);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden)
      forgetHeld();
  });
  if (connectedPads().length > 0)
    startReading();
})();
