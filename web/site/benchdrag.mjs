// Dragging a lens along the bench with a mouse, a finger or a pen: a press picks the lens
// under it (a finger reaches further than a mouse pointer), each move drags it, and letting go
// or losing the pointer releases it; all through the activity's operations.
import { Pictures } from './pictures.mjs';

export function wireBenchDrag(bench, { activity, view, pictures, layout, drive }) {
  let pointer = null, place = null;
  bench.addEventListener('pointerdown', (e) => {
    if (!activity.available().bench || activity.busy() || pointer !== null)
      return;
    e.preventDefault();
    const reach = e.pointerType === 'touch' ? layout.touchReach : layout.mouseReach;
    place = pictures.benchPlace();
    const column = Pictures.column(place, e);
    let grabbed = 0;
    void drive((a) => (grabbed = a.grab(view, column, reach)));
    if (grabbed !== 0) {
      pointer = e.pointerId;
      bench.setPointerCapture(e.pointerId);
      bench.classList.add('dragging');
    }
  });
  bench.addEventListener('pointermove', (e) => {
    if (e.pointerId !== pointer || activity.dragged() === 0)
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
