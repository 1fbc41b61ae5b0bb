// Functions of emscripten's own library that SDL's JavaScript calls without declaring them:
// kept in the page through this one entry (the first touch resumes the sound; audio callbacks).
mergeInto(LibraryManager.library, {
  castledrop_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  castledrop_sdl_needs: function () {},

  // The device pixel ratio SDL draws the canvas at: the device's, so a phone's picture is sharp,
  // up to 2 device pixels a CSS pixel and 2.6 million pixels in all (a little over the game's own
  // 1080 x 1920 screen: past that a phone's GPU pays for pixels nobody sees, in frame rate).
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    var canvas = Module['canvas'];
    var css = canvas ? canvas.clientWidth * canvas.clientHeight : 0;
    var capped = Math.min(ratio, 2);
    if (css > 0) capped = Math.min(capped, Math.sqrt(2.6e6 / css));
    return Math.max(1, capped);
  },
});
