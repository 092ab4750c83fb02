// The page's side of the activity, as the desktop's ActivityDriver is the window's: every
// input becomes one of the activity's operations through drive(), which then runs the module's
// stepper (lab::Stepper) a frame at a time: the zoom search's moves drawn as they come and
// shown once per frame, the pending questions asked, the outcome shown.
//
// Inputs are never lost. The activity takes no operation while its search runs or a question
// waits, so the driver keeps one queue, as the desktop's event queue does: an operation (or a
// command run by later()) that arrives while another is under way waits its turn and is
// applied, with its own run, after it, in the order the inputs came.
const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));

export class Driver {
  // `hooks`: drawMove() draws one move of the search, showMoves() puts the moves drawn on the
  // screen, ask(question) resolves to the reply chosen, show(soon) shows the activity.
  constructor(module, activity, hooks) {
    this.activity = activity;
    this.stepper = new module.Stepper(activity);
    this.steps = module.NextStep;
    this.hooks = hooks;
    this.queue = []; // what waits: { operation, soon } or { task }, with its promise's ends
    this.working = false;
  }

  // Whether an operation or a command is under way (its questions or dialog may be open);
  // what arrives meanwhile waits its turn.
  busy() {
    return this.working;
  }

  // Runs `operation` on the activity, then the stepper's steps to the end; the promise settles
  // when that is done. At rest it starts at once (a grab knows what it grabbed when drive()
  // returns); otherwise it waits behind what came before. `soon`: the pictures reach their
  // canvases with the next frame (a drag's moves). Only the last of several drag moves that
  // wait together is applied: between two frames only where the pointer ended matters.
  drive(operation, soon = false) {
    return this.enqueue({ operation, soon });
  }

  // Runs `task` (a command: a dialog, a copy) in turn with the operations, when everything
  // before it is done; nothing after it starts until the promise it returns settles.
  later(task) {
    return this.enqueue({ task });
  }

  enqueue(item) {
    return new Promise((resolve, reject) => {
      const last = this.queue.at(-1);
      if (item.soon && last?.soon) {
        const { resolve: before, reject: refused } = last;
        last.operation = item.operation;
        last.resolve = () => { before(); resolve(); };
        last.reject = (error) => { refused(error); reject(error); };
        return;
      }
      this.queue.push({ ...item, resolve, reject });
      if (!this.working)
        this.work();
    });
  }

  // Applies what waits, in order, until the queue is empty or an item must wait for a frame,
  // an answer or a dialog; the work goes on when that wait ends.
  work() {
    this.working = true;
    while (this.queue.length > 0) {
      const item = this.queue.shift();
      let waiting = null;
      try {
        waiting = item.task ? item.task() : this.run(item);
      } catch (error) {
        this.brokenOff();
        item.reject(error);
        continue;
      }
      if (waiting) {
        waiting.then(() => item.resolve(), (error) => {
          this.brokenOff();
          item.reject(error);
        }).finally(() => this.work());
        return;
      }
      item.resolve();
    }
    this.working = false;
  }

  run({ operation, soon }) {
    operation?.(this.activity);
    return this.stepper.begin() ? this.next(soon) : null;
  }

  // The stepper's steps from where it stands: null when the run is over, else a promise that
  // settles when it is (after a frame's moves or an answer).
  next(soon) {
    const { activity, stepper, hooks } = this;
    const { Move, Ask, Show } = this.steps;
    let until = 0; // when the moves drawn so far are to reach the screen
    for (;;) {
      const step = stepper.next();
      if (step === Move) {
        // Every move is drawn; the screen shows them once per frame, after about 8 ms of moves
        // or the last one.
        until ||= performance.now() + 8;
        hooks.drawMove();
        if (activity.searching() && performance.now() < until)
          continue;
        hooks.showMoves();
        return nextFrame().then(() => this.next(soon));
      } else if (step === Ask) {
        hooks.show(); // the page as it stands behind the question
        return hooks.ask(activity.pending()).then((reply) => {
          activity.answer(reply);
          return this.next(soon);
        });
      } else if (step === Show) {
        hooks.show(soon);
      } else {
        return null;
      }
    }
  }

  // A run broken off (a hook failed) ends where it stands.
  brokenOff() {
    if (this.stepper.running())
      this.stepper.stop();
  }
}
