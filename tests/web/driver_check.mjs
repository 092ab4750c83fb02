// The page's driver (web/site/driver.mjs) without a browser: an activity that, like
// lab::Activity, ignores every operation while its search runs or a question waits, and a
// stepper that runs as lab::Stepper does. Whatever arrives while the driver is busy is applied
// afterwards, in order, once; a drag's moves that wait together count as their last; a command
// waits its turn and holds back what comes after it.
//   node driver_check.mjs
import assert from 'node:assert/strict';
import { Driver } from '../../web/site/driver.mjs';

// Frames come when the check lets them (each frame runs the callbacks asked for before it).
let frameCallbacks = [];
globalThis.requestAnimationFrame = (callback) => frameCallbacks.push(callback);
async function frame() {
  const callbacks = frameCallbacks;
  frameCallbacks = [];
  for (const callback of callbacks) callback();
  await settle();
}
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

const NextStep = { Move: 'Move', Ask: 'Ask', Show: 'Show', Done: 'Done' };

// A search of `moves` moves after every step; a question after a step to `ask`.
class Activity {
  constructor({ moves = 0, ask = null } = {}) {
    Object.assign(this, { moves, ask, position: 0, left: 0, question: null, applied: [], answers: [] });
  }
  busy() { return this.left > 0 || this.question !== null; }
  searching() { return this.left > 0; }
  pending() { return this.question; }
  answer(reply) { this.answers.push(reply); this.question = null; }
  step(by) {
    if (this.busy()) return;
    this.position += by;
    this.applied.push(`step ${by}`);
    this.left = this.moves;
    if (this.position === this.ask) this.question = `at ${this.position}`;
  }
  grab() { if (!this.busy()) this.applied.push('grab'); }
  dragTo(mm) { if (!this.busy()) this.applied.push(`drag ${mm}`); }
  release() { if (!this.busy()) this.applied.push('release'); }
}

class Stepper {
  constructor(activity) { this.activity = activity; this.isRunning = false; }
  begin() {
    if (this.isRunning) return false;
    this.isRunning = true;
    this.shown = false;
    return true;
  }
  next() {
    if (!this.isRunning) return NextStep.Done;
    if (this.shown) { this.isRunning = false; return NextStep.Done; }
    if (this.activity.left > 0) { --this.activity.left; return NextStep.Move; }
    if (this.activity.question) return NextStep.Ask;
    this.shown = true;
    return NextStep.Show;
  }
  running() { return this.isRunning; }
  stop() { this.isRunning = false; }
}

function driverFor(activity, replies = []) {
  const shown = [];
  const asked = [];
  let answer = null;
  const hooks = {
    drawMove() {},
    showMoves() {},
    show: (soon = false) => shown.push(soon ? 'soon' : 'now'),
    ask: (question) => {
      asked.push(question);
      return new Promise((resolve) => (answer = () => resolve(replies.shift())));
    },
  };
  const driver = new Driver({ Stepper, NextStep }, activity, hooks);
  return { driver, shown, asked, answer: async () => { answer(); await settle(); } };
}

const cases = [
  {
    name: 'at rest an operation is applied and shown before drive() returns',
    activity: {},
    run: async ({ driver, activity, shown }) => {
      void driver.drive((a) => a.step(1));
      assert.deepEqual(activity.applied, ['step 1']);
      assert.deepEqual(shown, ['now']);
      assert.equal(driver.busy(), false);
    },
  },
  {
    name: 'steps while the search runs wait and are applied in order, each with its search',
    activity: { moves: 3 },
    run: async ({ driver, activity }) => {
      const done = [1, 1, -1, 1].map((by) => driver.drive((a) => a.step(by)));
      assert.deepEqual(activity.applied, ['step 1']);
      assert.equal(driver.busy(), true);
      for (let k = 0; k < 20; ++k) await frame();
      await Promise.all(done);
      assert.deepEqual(activity.applied, ['step 1', 'step 1', 'step -1', 'step 1']);
      assert.equal(activity.position, 2);
      assert.equal(driver.busy(), false);
    },
  },
  {
    name: 'keys pressed before a question run after its answer',
    activity: { ask: 1 },
    replies: ['Yes'],
    run: async ({ driver, activity, asked, answer }) => {
      void driver.drive((a) => a.step(1));
      void driver.drive((a) => a.step(1));
      await settle();
      assert.deepEqual(asked, ['at 1']);
      assert.deepEqual(activity.applied, ['step 1']);
      await answer();
      assert.deepEqual(activity.answers, ['Yes']);
      assert.deepEqual(activity.applied, ['step 1', 'step 1']);
    },
  },
  {
    name: "a drag's waiting moves count as their last; its grab and release are kept",
    activity: { moves: 2 },
    run: async ({ driver, activity, shown }) => {
      void driver.drive((a) => a.step(1));
      void driver.drive((a) => a.grab());
      for (const mm of [10, 20, 30]) void driver.drive((a) => a.dragTo(mm), true);
      const released = driver.drive((a) => a.release());
      for (let k = 0; k < 5; ++k) await frame();
      await released;
      assert.deepEqual(activity.applied, ['step 1', 'grab', 'drag 30', 'release']);
      assert.equal(shown.filter((s) => s === 'soon').length, 1);
    },
  },
  {
    name: 'a command waits its turn and holds back what comes after it',
    activity: { moves: 1 },
    run: async ({ driver, activity }) => {
      void driver.drive((a) => a.step(1));
      let close;
      const command = driver.later(() => {
        activity.applied.push('dialog');
        return new Promise((resolve) => (close = resolve));
      });
      void driver.drive((a) => a.step(1));
      await frame();
      assert.deepEqual(activity.applied, ['step 1', 'dialog']);
      close();
      await command;
      await frame();
      assert.deepEqual(activity.applied, ['step 1', 'dialog', 'step 1']);
    },
  },
  {
    name: 'a failing command is reported and what waits behind it still runs',
    activity: {},
    run: async ({ driver, activity }) => {
      const failed = driver.later(() => Promise.reject(new Error('no clipboard')));
      const next = driver.drive((a) => a.step(1));
      await assert.rejects(failed, /no clipboard/);
      await next;
      assert.deepEqual(activity.applied, ['step 1']);
    },
  },
];

for (const c of cases) {
  frameCallbacks = [];
  const activity = new Activity(c.activity);
  await c.run({ ...driverFor(activity, c.replies ?? []), activity });
  console.log(`ok - ${c.name}`);
}
