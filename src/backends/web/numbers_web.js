// The browser's side of the web backend: each function here is one of WebBridge.h. They hand
// their work to the page (web/numbers.js), which owns the canvas, the sounds and the storage.
mergeInto(LibraryManager.library, {
  numbers_js_begin_frame: function (r, g, b, a) {
    Module['page'].beginFrame(r, g, b, a);
  },
  numbers_js_fill_rounded_rect: function (x, y, w, h, radius, r, g, b, a) {
    Module['page'].fillRoundedRect(x, y, w, h, radius, r, g, b, a);
  },
  numbers_js_draw_image: function (sprite, length, x, y, w, h, r, g, b, a) {
    Module['page'].drawImage(UTF8ToString(sprite, length), x, y, w, h, r, g, b, a);
  },
  numbers_js_draw_text_line: function (text, length, x, y, w, h, size, r, g, b, a, align) {
    Module['page'].drawTextLine(UTF8ToString(text, length), x, y, w, h, size, r, g, b, a, align);
  },
  numbers_js_push_clip: function (x, y, w, h) {
    Module['page'].pushClip(x, y, w, h);
  },
  numbers_js_pop_clip: function () {
    Module['page'].popClip();
  },
  numbers_js_end_frame: function () {
    Module['page'].endFrame();
  },
  numbers_js_measure_text: function (text, length, size) {
    return Module['page'].measureText(UTF8ToString(text, length), size);
  },
  numbers_js_persist: function () {
    Module['page'].persist();
  },
  numbers_js_wake: function () {
    Module['page'].wake();
  },
  numbers_js_play: function (voice, clip, clipLength, samples, frames, rate, volume, loop) {
    var start = samples >> 2;
    Module['page'].play(voice, UTF8ToString(clip, clipLength),
                        HEAPF32.subarray(start, start + frames), rate, volume, loop !== 0);
  },
  numbers_js_voice: function (voice, action, volume) {
    Module['page'].voice(voice, action, volume);
  },
});
