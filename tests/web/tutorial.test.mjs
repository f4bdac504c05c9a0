// A new player on a phone: the tutorial's lessons played with a finger on the canvas, at the
// tiles' places as the protocol's state gives them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { playLessons } from './lessons.mjs';
import { PHONE, launch, openGame, startServer, waitForState } from './support.mjs';

let browser;
let served;
before(async () => {
  served = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

test('a fresh page plays the first lessons with touch taps', async () => {
  const context = await browser.newContext(PHONE);
  const page = await openGame(context, served.url);
  const end = await playLessons(page);
  assert.equal(end.cells, 18, 'the emptied first row went');
  assert.equal(end.alerts.message.shown, true);
  assert.ok(end.alerts.message.text.startsWith('Great!'), end.alerts.message.text);
  assert.ok(end.haptics.length > 0, 'taps were felt');
  assert.ok(end.sounds.length > 0, 'and heard');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the page speaks Russian when asked', async () => {
  const context = await browser.newContext({ ...PHONE, locale: 'ru-RU' });
  const page = await openGame(context, served.url);
  const s = await waitForState(page, (x) => x.alerts.message.shown, 'the first lesson');
  assert.equal(s.language, 'ruru');
  assert.match(s.alerts.message.text, /[а-яё]/i);
  await context.close();
});
