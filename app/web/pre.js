// The page's query gives the game a few of its command-line options, for developers and the
// browser benchmark: castledrop.html?scene=SampleScene&autoplay plays the house with the bot
// (scene, autoplay, seed, lang, mute; anything else is left out, with a warning).
(function () {
  var allowed = { scene: true, autoplay: false, seed: true, lang: true, mute: false };
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (!(key in allowed)) {
      console.warn('castledrop: the page takes no option "' + key + '"');
      return;
    }
    args.push('--' + key);
    if (allowed[key]) args.push(value);
  });
  if (args.length) Module['arguments'] = (Module['arguments'] || []).concat(args);
})();

// The save folder lives in IndexedDB: mounted and read back before the program starts, written
// back whenever the game has committed (one write at a time; a commit during a write asks for
// one more after it). Module.castledropSaveWrites counts the writes that reached IndexedDB, and
// Module.castledropSaveSettled() tells that none is under way or asked for.
// One tab owns the save (the Web Locks API, held as long as the page lives): a tab that finds it
// taken reads the save and plays on from it, but never writes it back
// (Module.castledropSaveHeldElsewhere, which the game reads to say so), so two tabs never write
// their progress over each other.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('castledrop-save');
  function read() {
    FS.syncfs(true, function (err) {
      if (err) console.warn('castledrop: the saved game could not be read from IndexedDB: ' + err);
      removeRunDependency('castledrop-save');
    });
  }
  var locks = typeof navigator !== 'undefined' && navigator.locks;
  if (!locks) return read();
  locks.request('castledrop-save', { ifAvailable: true }, function (lock) {
    if (!lock) Module.castledropSaveHeldElsewhere = true;
    read();
    if (lock) return new Promise(function () {});
  });
});

(function () {
  var writing = false;
  var again = false;
  Module.castledropSaveWrites = 0;
  function write() {
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.warn('castledrop: the game could not be saved to IndexedDB: ' + err);
      else Module.castledropSaveWrites++;
      if (again) {
        again = false;
        write();
      }
    });
  }
  Module.castledropSaveChanged = function () {
    if (Module.castledropSaveHeldElsewhere) return;
    if (writing) again = true;
    else write();
  };
  Module.castledropSaveSettled = function () {
    return !writing && !again;
  };
})();
