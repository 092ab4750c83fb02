// The page's side of the activity, as the desktop's ActivityDriver is the window's: every
// input becomes one of the activity's operations through drive(), which then runs the module's
// stepper (lab::Stepper) a frame at a time: the zoom search's moves drawn as they come and
// shown once per frame, the pending questions asked, the outcome shown.
const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));

export class Driver {
  // `hooks`: drawMove() draws one move of the search, showMoves() puts the moves drawn on the
  // screen, ask(question) resolves to the reply chosen, show(soon) shows the activity.
  constructor(module, activity, hooks) {
    this.activity = activity;
    this.stepper = new module.Stepper(activity);
    this.steps = module.NextStep;
    this.hooks = hooks;
  }

  // Whether a run is under way (its questions may be open).
  running() {
    return this.stepper.running();
  }

  // Runs `operation` on the activity, then the stepper's steps to the end. An operation while
  // a run is under way is shown by it. `soon`: the pictures reach their canvases with the next
  // frame (a drag's moves).
  async drive(operation, soon = false) {
    const { activity, stepper, hooks } = this;
    operation?.(activity);
    if (!stepper.begin())
      return;
    const { Move, Ask, Show } = this.steps;
    let over = false;
    try {
      let until = 0; // when the moves drawn so far are to reach the screen
      for (;;) {
        const step = stepper.next();
        if (step === Move) {
          // Every move is drawn; the screen shows them once per frame, after about 8 ms of
          // moves or the last one.
          until ||= performance.now() + 8;
          hooks.drawMove();
          if (activity.searching() && performance.now() < until)
            continue;
          until = 0;
          hooks.showMoves();
          await nextFrame();
        } else if (step === Ask) {
          hooks.show(); // the page as it stands behind the question
          activity.answer(await hooks.ask(activity.pending()));
        } else if (step === Show) {
          hooks.show(soon);
        } else {
          over = true;
          break;
        }
      }
    } finally {
      if (!over)
        stepper.stop(); // broken off
    }
  }
}
