// Where the views put texts near the canvas edge: kept inside while they belong to something in
// view, and an arrow that runs out of the canvas labelled where it leaves.
import { describe, expect, test } from 'vitest';
import { Plane2D } from './plane2d';
import { insideCanvas, recordingContext, type DrawnText } from './test-views';

const W = 400;
const H = 300;

/** A plane of span 8 about the origin on a 400 × 300 canvas (50 px per unit) and what it drew. */
function plane(draw: (p: Plane2D) => void): DrawnText[] {
  const texts: DrawnText[] = [];
  const p = new Plane2D(document.createElement('canvas'), { span: 8, draw });
  p.ctx = recordingContext(texts);
  p.w = W;
  p.h = H;
  p.layout();
  p.render();
  return texts;
}

describe('texts at the canvas edge', () => {
  test.each([
    [
      'centred on the left edge',
      (p: Plane2D) => p.textPx(1, 150, 's = −1,5', 'red', { align: 'center' }),
    ],
    ['left-aligned at the right edge', (p: Plane2D) => p.textPx(395, 150, '|x| + |y|', 'fg')],
    [
      'above the top edge of a point in view',
      (p: Plane2D) => p.text([3.9, 2.9], 'z²', 'violet', { dx: 6, dy: -6 }),
    ],
  ])('%s: moved wholly inside', (_, draw) => {
    const [t] = plane(draw);
    expect(insideCanvas(t, W, H, 3)).toBe(true);
  });

  test('the label of a point out of view stays out of view', () => {
    const [t] = plane((p) => p.text([5, 1], 'z³', 'violet', { dx: 6, dy: -6 }));
    expect([t.x, t.y]).toEqual([200 + 5 * 50 + 6, 150 - 50 - 6]);
  });
});

describe('an arrow whose tip lies beyond the canvas', () => {
  const longArrow = (p: Plane2D) => p.arrow([0, 0], [-20, -12], 'green', { label: 'z₁⁸' });

  test('has its label inside, beside the shaft near where it leaves the canvas', () => {
    const [t] = plane(longArrow);
    expect(insideCanvas(t, W, H, 3)).toBe(true);
    // the shaft leaves through the left edge at y = 150 + 200·12/20 = 270
    expect(Math.hypot(t.x - 0, t.y - 270)).toBeLessThan(60);
  });

  test('keeps its label off the handle of a shorter arrow ending at the edge on the same line', () => {
    // x dragged into the top right corner (4; 3) and λx = 1,5·x beyond it
    const texts = plane((p) => {
      p.addHandle(
        () => [4, 3],
        () => {},
        { color: 'ink' },
      );
      p.arrow([0, 0], [6, 4.5], 'green', { label: 'λx' });
      p.arrow([0, 0], [4, 3], 'ink', { label: 'x' });
    });
    expect(texts.map((t) => t.text)).toEqual(['λx', 'x']);
    for (const t of texts) {
      expect(insideCanvas(t, W, H, 3)).toBe(true);
      // clear of the handle ring in the corner (radius 9.8 px) and of each other
      expect(Math.hypot(t.x - W, t.y)).toBeGreaterThan(9.8 + 7);
    }
    expect(Math.hypot(texts[0].x - texts[1].x, texts[0].y - texts[1].y)).toBeGreaterThan(16);
  });
});
