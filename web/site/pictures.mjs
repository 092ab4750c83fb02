// The page's canvases showing the module's pictures: picture 0 is the bench (#bench), 1 the
// scale strip (#scale), 2 to 4 the graphs (#graph1 to #graph3). Each canvas has the picture's
// device pixels and is laid out at its drawing size times the page's zoom, so one canvas
// pixel is one device pixel: crisp at any screen ratio, browser zoom and page zoom.
const Ids = ['bench', 'scale', 'graph1', 'graph2', 'graph3'];

export class Pictures {
  // `words`: where each picture's numbers lie in the view's pictureNumbers (the module's
  // pictureWords).
  constructor(view, words) {
    this.view = view;
    this.words = words;
    this.canvases = Ids.map((id) => document.getElementById(id));
    this.contexts = this.canvases.map((c) => c.getContext('2d', { alpha: false }));
    this.copied = Ids.map(() => -1);
    this.whole = Ids.map(() => true); // the canvas is to get the whole picture
    this.images = Ids.map(() => null);
    this.sizes = Ids.map(() => ''); // the layout size each canvas was given, as set
    this.zoom = 1;
    this.pending = false;
    this.held = false;
  }

  // While held, the canvases take the pictures' sizes but nothing is drawn or copied: the
  // page sets its zoom, texts and first page as it starts, and its pictures are drawn and
  // copied once, when it lets them go.
  hold(held) {
    this.held = held;
  }

  // The screen's ratio times the zoom: device pixels per drawing unit.
  static screenRatio() {
    return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
  }

  // A new page zoom (which the page zoom lays out: layout.mjs) or screen ratio: the pictures
  // are drawn again at the new ratio.
  setZoom(zoom) {
    this.zoom = zoom;
    const ratio = Pictures.screenRatio() * zoom;
    if (ratio !== this.view.ratio())
      this.view.setRatio(ratio);
  }

  // The room the bench and its scale strip have, in drawing units (a narrow window draws them
  // narrower); whether that changed them.
  setBenchRoom(room) {
    return this.view.setBenchRoom(room);
  }

  // Copies to its canvas what changed in every picture since it was last copied: only the
  // rectangles the module reports as changed (the whole picture after CopyAll). Pictures
  // waiting to be drawn afresh (a new ratio, bench width or texts) are drawn first.
  copy() {
    if (!this.held && this.view.stale())
      this.view.show();
    const words = this.view.pictureNumbers(), at = this.words;
    const ratio = this.view.ratio();
    for (let n = 0; n < Ids.length; ++n) {
      const w = at.stride * n;
      if (words[w + at.changes] === this.copied[n])
        continue;
      if (!this.held)
        this.copied[n] = words[w + at.changes];
      const pixelWidth = words[w + at.pixelWidth], pixelHeight = words[w + at.pixelHeight];
      const address = words[w + at.address] >>> 0;
      const canvas = this.canvases[n];
      if (canvas.width !== pixelWidth || canvas.height !== pixelHeight) {
        canvas.width = pixelWidth;
        canvas.height = pixelHeight;
        this.whole[n] = true;
      }
      // The layout size that gives one canvas pixel per device pixel: the page is zoomed
      // (CSS zoom) by this.zoom, so a layout pixel covers ratio device pixels. (Reading the
      // style back costs more than keeping what was set.)
      const size = `${pixelWidth}x${pixelHeight}/${ratio}`;
      if (this.sizes[n] !== size) {
        this.sizes[n] = size;
        canvas.style.width = `${pixelWidth / ratio}px`;
        canvas.style.height = `${pixelHeight / ratio}px`;
      }
      if (this.held)
        continue;
      const changed = this.view.changed(n);
      if (pixelWidth === 0 || pixelHeight === 0)
        continue;
      // The image data is a view of the picture's pixels in the module's memory, made again
      // when the pixels move or the memory grows (which detaches the old view).
      let data = this.images[n];
      if (!data || data.width !== pixelWidth || data.height !== pixelHeight ||
          data.data.byteOffset !== address || data.data.buffer.byteLength === 0) {
        const bytes = this.view.rgba(n);
        data = this.images[n] = new ImageData(
          new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), pixelWidth, pixelHeight);
      }
      const context = this.contexts[n];
      if (this.whole[n]) {
        this.whole[n] = false;
        context.putImageData(data, 0, 0);
        continue;
      }
      for (let k = 0; k + 3 < changed.length; k += 4)
        context.putImageData(data, 0, 0, changed[k], changed[k + 1], changed[k + 2], changed[k + 3]);
    }
  }

  // The pictures copied when the screen next shows a frame: a drag's moves, many of which may
  // come within one frame, draw at once and show together.
  copySoon() {
    if (this.pending)
      return;
    this.pending = true;
    requestAnimationFrame(() => {
      this.pending = false;
      this.copy();
    });
  }

  // Every picture copied again (after a new ratio or language).
  copyAll() {
    this.copied.fill(-1);
    this.whole.fill(true);
    this.copy();
  }

  // Where the bench lies on the screen and how many layout pixels a drawing unit takes; a
  // drag takes it once, when it begins (reading it lays the page out).
  benchPlace() {
    const rect = this.canvases[0].getBoundingClientRect();
    const benchWidth = this.view.pictureNumbers()[this.words.drawingWidth]; // picture 0's
    return { left: rect.left, perUnit: rect.width / Math.max(1, benchWidth) };
  }

  // The drawing column under a pointer on the bench, as the desktop maps a mouse position.
  static column(place, event) {
    return Math.floor((event.clientX - place.left) / place.perUnit);
  }
}
