// A finger that drags: the bomb carried across the board by a real touch, and set off where the
// finger lifts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, PLAYER, command, launch, onPage, openGame, readyToPlay, startServer, state,
         waitForState } from './support.mjs';

test('a bomb dragged by a finger clears the block where it lifts', async () => {
  const served = await startServer();
  const browser = await launch();
  try {
    const context = await browser.newContext(PHONE);
    const page = await openGame(context, served.url, PLAYER);
    await readyToPlay(page);
    await command(page, { cmd: 'press', button: 'bomb' });
    await waitForState(page, (s) => s.boosters.Bomb.active, 'the bomb picked up');
    const s = await state(page);
    const from = await onPage(page, s.board[12].x, s.board[12].y);
    const to = await onPage(page, s.board[13].x, s.board[13].y);
    const cdp = await context.newCDPSession(page);
    const touch = (type, at) => cdp.send('Input.dispatchTouchEvent',
                                         { type, touchPoints: at ? [{ x: at.x, y: at.y }] : [] });
    await touch('touchStart', from);
    for (let i = 1; i <= 10; ++i) {
      await page.waitForTimeout(20);
      await touch('touchMove', { x: from.x + ((to.x - from.x) * i) / 10, y: from.y });
    }
    await page.waitForTimeout(100);
    await touch('touchEnd');
    const after = await waitForState(page, (x) => x.boosters.Bomb.count === 0 &&
                                     x.board[13].value === -1, 'the blast');
    const cleared = after.board.filter((t) => t.value === -1).map((t) => t.index);
    assert.deepEqual(cleared, [3, 4, 5, 12, 13, 14, 21, 22, 23]);
    assert.equal(after.score, 0, 'a booster earns no points');
    await context.close();
  } finally {
    await browser.close();
    served.server.close();
  }
});
