// The on-screen controls: each button holds its key (data-key) while a
// finger is on it, exactly as holding the key on a keyboard does. Several
// fingers at once; a finger that slides from one button onto another lets
// the first go and holds the second, as on a d-pad. The browser gives a
// touch to the element first touched for good (implicit pointer capture),
// so the page lets that go and finds the button under the finger again on
// every move.
(function () {
  'use strict';
  var controls = Array.prototype.slice.call(document.querySelectorAll('.control[data-key]'));
  var fingers = new Map();   // pointer id -> the button under it, or null
  var fingersOn = new Map(); // button -> how many fingers are on it

  // Each button is a key source of its own (1 to 15).
  function sourceOf(button) {
    return 1 + controls.indexOf(button);
  }

  function press(button) {
    var count = (fingersOn.get(button) || 0) + 1;
    fingersOn.set(button, count);
    if (count === 1) {
      button.classList.add('held');
      Module.holdKey(sourceOf(button), button.dataset.key);
    }
  }

  function lift(button) {
    var count = fingersOn.get(button) - 1;
    fingersOn.set(button, count);
    if (count === 0) {
      button.classList.remove('held');
      Module.releaseKey(sourceOf(button), button.dataset.key);
    }
  }

  function buttonAt(x, y) {
    var element = document.elementFromPoint(x, y);
    var button = element && element.closest('.control[data-key]');
    return controls.indexOf(button) >= 0 ? button : null;
  }

  function moveFinger(id, button) {
    var was = fingers.get(id);
    if (was === button)
      return;
    if (was)
      lift(was);
    if (button)
      press(button);
    fingers.set(id, button);
  }

  function fingerDown(event) {
    if (!event.target.closest('.controls'))
      return;
    // no focus moved, no text selected, no mouse events made up
    event.preventDefault();
    if (event.target.hasPointerCapture(event.pointerId))
      event.target.releasePointerCapture(event.pointerId);
    fingers.set(event.pointerId, null);
    moveFinger(event.pointerId, buttonAt(event.clientX, event.clientY));
  }

  function fingerMoved(event) {
    if (fingers.has(event.pointerId))
      moveFinger(event.pointerId, buttonAt(event.clientX, event.clientY));
  }

  function fingerLifted(event) {
    if (!fingers.has(event.pointerId))
      return;
    moveFinger(event.pointerId, null);
    fingers.delete(event.pointerId);
  }

  // The browser took a touch over (a system gesture, a scroll elsewhere):
  // every finger lets go.
  function touchCancelled() {
    fingers.forEach(function (button, id) { moveFinger(id, null); });
    fingers.clear();
  }

  // The page has let go of every key (page_keys.cpp): forget the fingers.
  function forgetFingers() {
    fingers.clear();
    fingersOn.clear();
    controls.forEach(function (button) { button.classList.remove('held'); });
  }

  var stage = document.getElementById('stage');
  stage.addEventListener('pointerdown', fingerDown);
  document.addEventListener('pointermove', fingerMoved);
  document.addEventListener('pointerup', fingerLifted);
  document.addEventListener('pointercancel', touchCancelled);
  // no long-press menu on the controls or the canvas
  stage.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  window.addEventListener('blur', forgetFingers);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden)
      forgetFingers();
  });
  // A touch screen the page did not recognise shows its controls at the
  // first touch.
  document.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch')
      document.documentElement.classList.add('touch');
  }, true);
  // The controls' size follows the room the page has (container units).
  // Firefox sizes controls that appear together with a change of that room
  // by the room before it (63.5 CSS pixels on a phone where 65.5 are meant),
  // until they are styled again: so they are, whenever the room has changed.
  var restyles = 0;
  new ResizeObserver(function () {
    restyles++;
    stage.style.setProperty('--room-changes', String(restyles));
  }).observe(document.querySelector('main'));
})();
