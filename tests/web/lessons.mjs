// The tutorial's lessons as a new player plays them: each dialog read and answered, then the
// pairs it asks for tapped with a finger where the state says the tiles are.
import assert from 'node:assert/strict';
import { command, state, touchTile, waitForState } from './support.mjs';

// Each lesson: its stage, the first words of its text, and the pairs it asks for.
const LESSONS = [
  ['Odinakovie', 'Tap two matching digits', [[0, 1]]],
  ['Desyat', 'Two digits that add up to 10', [[2, 3]]],
  ['FirstNLast', 'The first and last digits', [[4, 26]]],
  ['Repeat', 'Now you try', [[5, 6], [7, 25]]],
  ['FirstNlastRow', 'The last digit of a row', [[8, 9]]],
];

export async function playLessons(page) {
  for (const [stage, text, pairs] of LESSONS) {
    const shown = await waitForState(page, (s) => s.tutorialStage === stage &&
                                     s.alerts.message.shown, `the ${stage} lesson`);
    assert.ok(shown.alerts.message.text.startsWith(text), shown.alerts.message.text);
    await command(page, { cmd: 'press', button: 'message' });
    await waitForState(page, (s) => !s.alerts.message.shown, `the ${stage} dialog to close`);
    await page.waitForTimeout(500);  // its panel fades out over the board, taking touches
    for (const [a, b] of pairs) {
      const before = await state(page);
      await waitForState(page, (s) => s.board[a].interactable && s.board[b].interactable,
                         `tiles ${a} and ${b} to take taps`);
      await touchTile(page, a);
      await waitForState(page, (s) => s.board[a].highlighted, `tile ${a} chosen`);
      await touchTile(page, b);
      const done = await waitForState(page, (s) => s.score > before.score ||
                                      s.tutorialStage !== stage, `the pair ${a}, ${b} cleared`);
      assert.ok(done.score > before.score, `the pair ${a}, ${b} scored`);
    }
  }
  return waitForState(page, (s) => s.tutorialStage === 'End', 'free play');
}

