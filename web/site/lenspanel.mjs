// The three lenses' controls: for each lens its "Lens n in ?" box, its focal length and its
// position, in the lens's colour. Every click, key and typed character goes to the activity;
// the controls show the activity's settings, limits and what can be used.
import { captionOf, decimalSeparator, textOf } from './catalogue.mjs';
import { modalOpen } from './dialogs.mjs';
import { SpinEdit } from './spinedit.mjs';

export class LensPanel {
  // `layout`: the module's layout (its lens edits); `drive(operation)` runs an operation.
  constructor(parent, module, layout, drive) {
    const { Field } = module;
    // Where each lens's numbers lie in the activity's lensNumbers.
    this.words = module.lensWords;
    this.lenses = [];
    for (let n = 1; n <= module.lensCount; ++n) {
      const panel = document.createElement('div');
      panel.className = 'lens';
      const colour = module.lensColour(n);
      panel.style.setProperty('--lens', `#${colour.toString(16).padStart(6, '0')}`);

      const label = document.createElement('label');
      label.className = 'inSystem';
      const box = document.createElement('input');
      box.type = 'checkbox';
      const caption = document.createElement('span');
      label.append(box, caption);
      box.addEventListener('change', () => {
        const checked = box.checked;
        void drive((a) => a.setInSystem(n, checked));
      });
      panel.append(label);

      const row = (field, { maxLength, typing }) => {
        const line = document.createElement('div');
        line.className = 'row';
        panel.append(line);
        const edit = new SpinEdit(line, {
          label: '',
          maxLength,
          typing,
          typable: (c) => module.typableInNumber(c.codePointAt(0), decimalSeparator().codePointAt(0)),
        }, {
          step: (steps) => drive((a) => a.step(n, field, steps)),
          type: (text) => void drive((a) => a.typeFocal(n, text)),
          leave: () => {
            if (!modalOpen())
              void drive((a) => a.leave(n, field));
          },
        });
        const unit = document.createElement('span');
        unit.className = 'unit';
        unit.setAttribute('aria-hidden', 'true');
        line.append(unit);
        return [edit, unit];
      };
      const [focal, focalUnit] = row(Field.Focal, layout.focalEdit);
      const [position, positionUnit] = row(Field.Position, layout.positionEdit);
      parent.append(panel);
      this.lenses.push({ n, box, caption, focal, position, units: [focalUnit, positionUnit] });
    }
  }

  // Lens n's position edit (the element that takes the focus).
  positionEdit(n) {
    return this.lenses[n - 1]?.position.input ?? null;
  }

  // The controls' captions and names in the user's language.
  setTexts() {
    for (const lens of this.lenses) {
      lens.caption.textContent = textOf('LensInSystemCaption').replace('%1', lens.n);
      lens.box.setAttribute('aria-label', textOf('LensInSystem').replace('%1', lens.n));
      lens.focal.setLabel(textOf('LensFocal').replace('%1', lens.n));
      lens.position.setLabel(textOf('LensPosition').replace('%1', lens.n));
      for (const unit of lens.units)
        unit.textContent = captionOf(textOf('Millimetres'));
    }
  }

  show(activity) {
    const words = activity.lensNumbers(), at = this.words;
    const texts = activity.lensTexts().split('\n');
    for (const lens of this.lenses) {
      const w = at.stride * (lens.n - 1), t = at.textStride * (lens.n - 1);
      lens.focal.present({ text: texts[t + at.focalText], value: words[w + at.focalValue], min: words[w + at.focalMin],
                           max: words[w + at.focalMax], enabled: words[w + at.focalUsable] !== 0 });
      lens.position.present({ text: texts[t + at.positionText], value: words[w + at.positionValue], min: words[w + at.positionMin],
                              max: words[w + at.positionMax], enabled: words[w + at.positionUsable] !== 0 });
      const checked = words[w + at.inSystem] !== 0, disabled = words[w + at.boxUsable] === 0;
      if (lens.box.checked !== checked)
        lens.box.checked = checked;
      if (lens.box.disabled !== disabled)
        lens.box.disabled = disabled;
    }
  }
}
