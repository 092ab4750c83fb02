// Dragging a lens along the bench with a mouse, a finger or a pen: a press picks the lens
// under it (a finger reaches further than a mouse pointer), each move drags it, and letting go
// or losing the pointer releases it; all through the activity's operations.
import { Pictures } from './pictures.mjs';

export function wireBenchDrag(bench, { activity, view, pictures, layout, drive }) {
  let pointer = null, place = null;
  bench.addEventListener('pointerdown', (e) => {
    if (!activity.available().bench || pointer !== null)
      return;
    e.preventDefault();
    const reach = e.pointerType === 'touch' ? layout.touchReach : layout.mouseReach;
    place = pictures.benchPlace();
    const column = Pictures.column(place, e);
    // The pointer is held from the press: a grab that waits behind a run still gets the
    // moves and the release that follow it; one that grabs nothing lets the pointer go.
    const id = e.pointerId;
    pointer = id;
    bench.setPointerCapture(id);
    void drive((a) => {
      const grabbed = a.grab(view, column, reach) !== 0;
      if (pointer === id) {
        if (grabbed)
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
    const millimetre = view.benchMM(Pictures.column(place, e));
    void drive((a) => a.dragTo(millimetre), true);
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
