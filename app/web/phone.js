// What a phone's browser asks of the page beside the game. The first tap takes the screen:
// fullscreen where the browser allows it, then the portrait orientation locked (a mouse on a
// desktop keeps its window). A hidden page (a tab switch, the screen turning off) stops the
// game's frames, writes its save and holds the sound; shown again, the game goes on where it
// was. Module.castledropPhone says what was asked and what the browser answered (the browser
// test reads it).
(function () {
  var phone = Module.castledropPhone = { fullscreen: 'not asked', orientation: 'not asked', hidden: 0, shown: 0 };

  function lockPortrait() {
    var o = screen.orientation;
    if (!o || !o.lock) { phone.orientation = 'not offered'; return; }
    phone.orientation = 'asked';
    o.lock('portrait').then(function () { phone.orientation = 'locked'; },
                            function (e) { phone.orientation = 'refused: ' + e.name; });
  }
  function takeScreen(e) {
    if (e.pointerType !== 'touch') return;
    window.removeEventListener('pointerup', takeScreen, true);
    var root = document.documentElement;
    if (!document.fullscreenEnabled || !root.requestFullscreen || document.fullscreenElement) {
      phone.fullscreen = 'not offered';
      lockPortrait();
      return;
    }
    phone.fullscreen = 'asked';
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () { phone.fullscreen = 'on'; lockPortrait(); },
                                                          function (err) { phone.fullscreen = 'refused: ' + err.name; lockPortrait(); });
  }
  // A pointer's lift is a gesture the browser lets a page go fullscreen on (its press is not).
  window.addEventListener('pointerup', takeScreen, true);

  var soundWasRunning = false;
  document.addEventListener('visibilitychange', function () {
    if (!Module.castledropSession) return;
    var sound = Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState === 'hidden') {
      soundWasRunning = !!sound && sound.state === 'running';
      if (soundWasRunning) sound.suspend();
      Module._castledrop_visible(Module.castledropSession, 0);
      phone.hidden++;
    } else {
      Module._castledrop_visible(Module.castledropSession, 1);
      if (soundWasRunning) sound.resume();
      phone.shown++;
    }
  });
})();
