// The three lenses' controls: for each lens its "Lens n in ?" box, its focal length and its
// position, in the lens's colour. Every click, key and typed character goes to the activity;
// the controls show the activity's settings, limits and what can be used.
import { Caption, DecimalSeparator, Text } from './catalogue.mjs';
import { ModalOpen } from './dialogs.mjs';
import { SpinEdit } from './spinedit.mjs';

const Field = { InSystem: 0, Focal: 1, Position: 2 };

export class LensPanel {
  constructor(parent, module, drive) {
    this.lenses = [];
    for (let n = 1; n <= 3; ++n) {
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

      const row = (field, maxLength, typing) => {
        const line = document.createElement('div');
        line.className = 'row';
        panel.append(line);
        const edit = new SpinEdit(line, {
          label: '',
          maxLength,
          typing,
          separator: DecimalSeparator,
        }, {
          step: (steps) => void drive((a) => a.step(n, field, steps)),
          type: (text) => void drive((a) => a.typeFocal(n, text)),
          leave: () => {
            if (!ModalOpen())
              void drive((a) => a.leave(n, field));
          },
        });
        const unit = document.createElement('span');
        unit.className = 'unit';
        unit.setAttribute('aria-hidden', 'true');
        line.append(unit);
        return [edit, unit];
      };
      const [focal, focalUnit] = row(Field.Focal, 5, true);
      const [position, positionUnit] = row(Field.Position, 4, false);
      parent.append(panel);
      this.lenses.push({ n, box, caption, focal, position, units: [focalUnit, positionUnit] });
    }
  }

  // The controls' captions and names in the user's language.
  SetTexts() {
    for (const lens of this.lenses) {
      lens.caption.textContent = Text('LensInSystemCaption').replace('%1', lens.n);
      lens.box.setAttribute('aria-label', Text('LensInSystem').replace('%1', lens.n));
      lens.focal.SetLabel(Text('LensFocal').replace('%1', lens.n));
      lens.position.SetLabel(Text('LensPosition').replace('%1', lens.n));
      for (const unit of lens.units)
        unit.textContent = Caption(Text('Millimetres'));
    }
  }

  Show(activity) {
    const words = activity.lensNumbers();
    const texts = activity.lensTexts().split('\n');
    for (const lens of this.lenses) {
      const w = 10 * (lens.n - 1), t = 2 * (lens.n - 1);
      lens.focal.Present({ text: texts[t], value: words[w], min: words[w + 1], max: words[w + 2], enabled: words[w + 3] !== 0 });
      lens.position.Present({ text: texts[t + 1], value: words[w + 4], min: words[w + 5], max: words[w + 6], enabled: words[w + 7] !== 0 });
      const checked = words[w + 8] !== 0, disabled = words[w + 9] === 0;
      if (lens.box.checked !== checked)
        lens.box.checked = checked;
      if (lens.box.disabled !== disabled)
        lens.box.disabled = disabled;
    }
  }
}
