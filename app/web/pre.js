// The save folder lives in IndexedDB: mounted and read back before the program starts, written
// back whenever the game has committed (one write at a time; a commit during a write asks for
// one more after it). Module.castledropSaveWrites counts the writes that reached IndexedDB.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('castledrop-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('castledrop: the saved game could not be read from IndexedDB: ' + err);
    removeRunDependency('castledrop-save');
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
    if (writing) again = true;
    else write();
  };
})();
