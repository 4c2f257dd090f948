// SDL's audio code calls emscripten's autoResumeAudioContext (resume the
// audio context on the player's first tap, click or key: browsers start
// sound only after a gesture) and dynCall from its inline JavaScript, which
// names no dependencies; this entry pulls both into the build.
mergeInto(LibraryManager.library, {
  gv_web_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  gv_web_audio_helpers: function () {},
});
