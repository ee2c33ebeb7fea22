// How the page shows the game: the frame crisp at a whole multiple of its
// pixels, on whole device pixels, and smooth at any other scale; and the game
// in full screen and back.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var main = document.querySelector('main');
  var fullScreen = document.getElementById('full-screen');

  // The canvas's size in device pixels, where the browser tells it.
  function deviceWidth(entry) {
    if (entry.devicePixelContentBoxSize)
      return entry.devicePixelContentBoxSize[0].inlineSize;
    return Math.round(entry.contentRect.width * window.devicePixelRatio);
  }

  // Centred in a room of an odd size, the canvas would stand between device
  // pixels, and even a frame shown pixel for pixel would come out blurred.
  // The canvas's box moves, not its picture: WebKit puts a box on whole
  // pixels itself, and a transform would move the picture off them again.
  function snapToDevicePixels() {
    canvas.style.left = canvas.style.top = '';
    var box = canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio;
    var dx = (Math.round(box.left * ratio) - box.left * ratio) / ratio;
    var dy = (Math.round(box.top * ratio) - box.top * ratio) / ratio;
    if (dx !== 0 || dy !== 0) {
      canvas.style.left = dx + 'px';
      canvas.style.top = dy + 'px';
    }
  }

  // The canvas resized, or the room around it (which moves it).
  var resized = new ResizeObserver(function (entries) {
    entries.forEach(function (entry) {
      if (entry.target === canvas) {
        var width = deviceWidth(entry);
        canvas.classList.toggle('whole-scale', width > 0 && width % canvas.width === 0);
      }
    });
    snapToDevicePixels();
  });
  resized.observe(canvas);
  resized.observe(main);

  function showFullScreen() {
    fullScreen.setAttribute('aria-pressed', document.fullscreenElement ? 'true' : 'false');
  }

  showFullScreen();
  // iPhones have no element full screen: no button there.
  if (!document.fullscreenEnabled)
    return;
  fullScreen.hidden = false;
  fullScreen.addEventListener('click', function () {
    if (document.fullscreenElement)
      document.exitFullscreen();
    else
      main.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
    // the space bar must not press the button again
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', showFullScreen);
})();
