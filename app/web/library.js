// Functions of emscripten's own library that SDL's JavaScript calls without declaring them:
// kept in the page through this one entry (the first touch resumes the sound; audio callbacks).
mergeInto(LibraryManager.library, {
  castledrop_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  castledrop_sdl_needs: function () {},
});
