// Dragging a lens along the bench with a mouse, a finger or a pen, all through the activity's
// operations. A mouse press picks the lowest-numbered lens under the pointer and the lens
// follows the pointer's column, as on the desktop. A finger or a pen covers the glyph it
// touches and lands less surely: it picks the nearest lens within a fingertip's reach
// (lab::layout::TouchReachCssPixels, the same on the screen however large the bench is
// drawn), and the lens keeps its distance from the finger, moving by as much as the finger
// moves rather than jumping under it. That distance is kept in drawing columns, so a finger
// put on the glyph itself drags the lens exactly as the mouse does. Letting go or losing the
// pointer releases the lens.
import { Pictures } from './pictures.mjs';

// Whether a pointer is a finger or a pen rather than a mouse.
const byHand = (e) => e.pointerType === 'touch' || e.pointerType === 'pen';

export function wireBenchDrag(bench, { activity, view, pictures, layout, drive, positionField }) {
  // The pointer holding a lens, the bench's place on the screen at the grab, and the held
  // lens's glyph's distance in columns from the pointer's column at the grab (0 for a mouse).
  let pointer = null, place = null, offset = 0;
  bench.addEventListener('pointerdown', (e) => {
    if (!activity.available().bench || pointer !== null)
      return;
    e.preventDefault();
    place = pictures.benchPlace();
    const column = Pictures.column(place, e);
    const hand = byHand(e);
    // The pointer is held from the press: a grab that waits behind a run still gets the
    // moves and the release that follow it; one that grabs nothing lets the pointer go.
    const id = e.pointerId;
    pointer = id;
    offset = 0;
    bench.setPointerCapture(id);
    void drive((a) => {
      const grabbed = hand
        ? a.grabNearest(view, column, Math.ceil(layout.touchReachCssPixels / place.perUnit))
        : a.grab(view, column, layout.mouseReach);
      offset = grabbed !== 0 && hand ? view.benchX(a.setting(grabbed, positionField).value) - column : 0;
      if (pointer === id) {
        if (grabbed !== 0)
          bench.classList.add('dragging');
        else
          letGo(id);
      }
    });
  });
  const letGo = (id) => {
    pointer = null;
    if (bench.hasPointerCapture(id))
      bench.releasePointerCapture(id);
  };
  bench.addEventListener('pointermove', (e) => {
    if (e.pointerId !== pointer)
      return;
    // The offset is the grab's, which may still wait in the driver's queue: it is read when
    // the move's turn comes.
    const column = Pictures.column(place, e);
    void drive((a) => a.dragTo(view.benchMM(column + offset)), true);
  });
  const end = (e) => {
    if (e.pointerId !== pointer)
      return;
    pointer = null;
    bench.classList.remove('dragging');
    void drive((a) => a.release());
  };
  bench.addEventListener('pointerup', end);
  bench.addEventListener('pointercancel', end);
  bench.addEventListener('lostpointercapture', end);
}
