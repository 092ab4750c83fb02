// Text for the pictures, in the browser's font engine and the program's own fonts: what the
// module's drawing surface calls to measure a text and to draw it into its pixels (see
// web/websurface.h). A text is drawn on a scratch canvas and its coverage blended, in the
// font's colour, into the picture's pixels (0xffRRGGBB in the module's memory).

// The faces the pictures ask for, resolved to the fonts the site brings.
function family(face) {
  return face === 'Times New Roman' ? '"Liberation Serif"' : '"Liberation Sans"';
}

function cssFont(face, size, bold) {
  return `${bold ? 'bold ' : ''}${size}px ${family(face)}`;
}

// A colour channel `under` covered by `over` at coverage a (0 to 255).
function mix(under, over, a) {
  return Math.round(under + ((over - under) * a) / 255);
}

export class TextEngine {
  constructor() {
    this.scratch = document.createElement('canvas');
    this.context = this.scratch.getContext('2d', { willReadFrequently: true });
    this.metrics = new Map();
    this.font = '';
  }

  // The scratch canvas's font set to `font`, only when it changes (setting it parses it).
  useFont(font) {
    if (this.font !== font) {
      this.font = font;
      this.context.font = font;
    }
  }

  // The font's ascent and height in whole pixels.
  metricsOf(face, size, bold) {
    const font = cssFont(face, size, bold);
    let m = this.metrics.get(font);
    if (!m) {
      this.useFont(font);
      const measured = this.context.measureText('Hg');
      const ascent = Math.round(measured.fontBoundingBoxAscent ?? size * 0.9);
      const descent = Math.round(measured.fontBoundingBoxDescent ?? size * 0.25);
      m = { ascent, height: ascent + descent };
      this.metrics.set(font, m);
    }
    return m;
  }

  width(face, size, bold, text) {
    this.useFont(cssFont(face, size, bold));
    return Math.round(this.context.measureText(text).width);
  }

  height(face, size, bold) {
    return this.metricsOf(face, size, bold).height;
  }

  // Draws `text` with its box's top-left corner at (left, top) of the picture at word
  // `offset` of `heap`, `width` x `height` pixels.
  draw(face, size, bold, colour, text, heap, offset, width, height, left, top) {
    const { ascent, height: boxHeight } = this.metricsOf(face, size, bold);
    const boxWidth = this.width(face, size, bold, text) + 2 + Math.ceil(size / 4);
    if (boxWidth <= 0 || boxHeight <= 0)
      return;
    const canvas = this.scratch;
    if (canvas.width < boxWidth || canvas.height < boxHeight) {
      canvas.width = Math.max(canvas.width, boxWidth);
      canvas.height = Math.max(canvas.height, boxHeight);
      this.font = ''; // a canvas of a new size has its context's state reset
    }
    const c = this.context;
    c.clearRect(0, 0, boxWidth, boxHeight);
    this.useFont(cssFont(face, size, bold));
    c.textBaseline = 'alphabetic';
    c.fillStyle = '#000';
    c.fillText(text, 0, ascent);
    const coverage = c.getImageData(0, 0, boxWidth, boxHeight).data;
    const red = (colour >>> 16) & 255, green = (colour >>> 8) & 255, blue = colour & 255;
    for (let y = 0; y < boxHeight; ++y) {
      const row = top + y;
      if (row < 0 || row >= height)
        continue;
      for (let x = 0; x < boxWidth; ++x) {
        const column = left + x;
        if (column < 0 || column >= width)
          continue;
        const a = coverage[(y * boxWidth + x) * 4 + 3];
        if (a === 0)
          continue;
        // The pixel's word is 0xffBBGGRR (a canvas's bytes R, G, B, A).
        const i = offset + row * width + column;
        const pixel = heap[i];
        heap[i] = (0xff000000 | (mix((pixel >>> 16) & 255, blue, a) << 16) |
                   (mix((pixel >>> 8) & 255, green, a) << 8) | mix(pixel & 255, red, a)) >>> 0;
      }
    }
  }
}
