// How the page shows the game: the frame crisp at a whole multiple of its
// pixels and smooth at any other scale, and the game in full screen and back.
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

  new ResizeObserver(function (entries) {
    var width = deviceWidth(entries[0]);
    canvas.classList.toggle('whole-scale', width > 0 && width % canvas.width === 0);
  }).observe(canvas);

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
