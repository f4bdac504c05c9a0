#pragma once

// The page's side of the web backend (numbers_web.js): what C++ asks of the browser. Lengths
// are in bytes of UTF-8; colours are 0..1 components; geometry is in screen units.
extern "C" {
void numbers_js_begin_frame(float r, float g, float b, float a);
void numbers_js_fill_rounded_rect(float x, float y, float w, float h, float radius, float r,
                                  float g, float b, float a);
void numbers_js_draw_image(const char* sprite, int spriteLength, float x, float y, float w, float h,
                           float r, float g, float b, float a);
// One fitted line of text; `align` is -1 left, 0 centre, 1 right, drawn at its baseline box.
void numbers_js_draw_text_line(const char* text, int length, float x, float y, float w, float h,
                               float size, float r, float g, float b, float a, int align);
void numbers_js_push_clip(float x, float y, float w, float h);
void numbers_js_pop_clip();
void numbers_js_end_frame();
float numbers_js_measure_text(const char* text, int length, float size);

// The data folder is saved to the browser's storage (all of it, in one transaction).
void numbers_js_persist();
// Some work arrived outside a frame (a web reply, a sprite): run one soon.
void numbers_js_wake();

void numbers_js_play(int voice, const char* clip, int clipLength, const float* samples, int frames,
                     int rate, float volume, int loop);
void numbers_js_voice(int voice, int action, float volume);
}
