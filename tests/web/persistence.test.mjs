// What the player has survives the page: a reload, and a browser killed outright after the
// game saved its last move.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, PLAYER, kept, launch, launchOwned, openGame, readyToPlay, removeProfile, saved,
         startServer, state, tempProfile, touchTile, waitForState } from './support.mjs';

let served;
before(async () => {
  served = await startServer();
});
after(() => served?.server.close());

// The board's first pair, tapped.
async function playOnePair(page) {
  const s = await state(page);
  await touchTile(page, 0);
  await waitForState(page, (x) => x.board[0].highlighted, 'tile 0 chosen');
  await touchTile(page, 1);
  return waitForState(page, (x) => x.score > s.score, 'the pair scored');
}

test('a reload keeps the board, the score and the boosters', async () => {
  const browser = await launch();
  const context = await browser.newContext(PHONE);
  const page = await openGame(context, served.url, PLAYER);
  await readyToPlay(page);
  await playOnePair(page);
  await saved(page);
  const before = kept(await state(page));
  assert.ok(before.score > 0);
  assert.deepEqual(before.boosters, { Tip: 2, Bomb: 1, Clear: 3, Undo: 1 });
  await page.reload();
  const after = kept(await waitForState(page, (s) => s.board.length > 0, 'the board again'));
  assert.deepEqual(after, before);
  await browser.close();
});

test('a killed browser keeps the last move the game saved', async () => {
  const profile = await tempProfile();
  try {
    let { child, browser } = await launchOwned(profile);
    let page = await openGame(browser.contexts()[0], served.url, PLAYER);
    await readyToPlay(page);
    await playOnePair(page);
    await saved(page);
    const before = kept(await state(page));
    // No goodbye: the process is gone before the page hears anything.
    const gone = new Promise((done) => child.on('exit', done));
    child.kill('SIGKILL');
    await gone;
    ({ child, browser } = await launchOwned(profile));
    page = await openGame(browser.contexts()[0], served.url);
    assert.deepEqual(kept(await state(page)), before);
    await browser.close();
    if (child.exitCode === null) {
      const ended = new Promise((done) => child.on('exit', done));
      child.kill();
      await ended;
    }
  } finally {
    await removeProfile(profile);
  }
});

test('a hidden page pauses: it saves, and runs no frames until it is shown', async () => {
  const browser = await launch();
  const context = await browser.newContext(PHONE);
  const page = await openGame(context, served.url, PLAYER);
  await readyToPlay(page);
  await playOnePair(page);
  await saved(page);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible',
                                                         configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const stats = () => page.evaluate(() => ({ ...window.numbers.stats }));
  const before = await stats();
  await setHidden(true);
  await saved(page);
  const hiddenAt = await stats();
  assert.ok(hiddenAt.savesDone > before.savesDone, 'the pause saved the game');
  // The reminders planned as the page lost focus are kept in the browser's storage too.
  const reminders = await page.evaluate(() => new Promise((done, fail) => {
    const open = indexedDB.open('/data');
    open.onerror = fail;
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA')
        .get('/data/notifications.json');
      get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : '');
      get.onerror = fail;
    };
  }));
  const planned = (await state(page)).notifications.map((n) => n.id);
  assert.ok(planned.length > 0, 'reminders were planned');
  for (const id of planned) assert.match(reminders, new RegExp(`"id":\\s*${id}\\b`));
  await page.waitForTimeout(1000);
  assert.ok((await stats()).framesRun - hiddenAt.framesRun <= 1, 'no frames while hidden');
  await setHidden(false);
  await page.waitForTimeout(500);
  assert.ok((await stats()).framesRun > hiddenAt.framesRun + 1, 'frames again once shown');
  await browser.close();
});
