import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import {
  PRESETS,
  choose,
  presetCopy,
  zuordnungReadout,
  zuordnungSvg,
  type ZuordnungPreset,
  type ZuordnungState,
} from './zuordnung';

const start = (key: ZuordnungPreset, inverse = false): ZuordnungState => ({
  map: presetCopy(key),
  picked: null,
  inverse,
});

function diagram(st: ZuordnungState): SVGSVGElement {
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.innerHTML = zuordnungSvg(st);
  return svg;
}

const HINT = 'Klick links auf ein Element, dann rechts auf sein neues Bild.';

describe('the presets and their readouts', () => {
  test.each([
    [
      'inj',
      ['injektiv', 'nicht surjektiv b wird nie getroffen', 'nicht bijektiv: keine Umkehrabbildung'],
    ],
    [
      'sur',
      [
        'nicht injektiv b wird mehrfach getroffen',
        'surjektiv',
        'nicht bijektiv: keine Umkehrabbildung',
      ],
    ],
    ['bij', ['injektiv', 'surjektiv', 'bijektiv: Die Umkehrabbildung existiert']],
    [
      'none',
      [
        'nicht injektiv a, c wird mehrfach getroffen',
        'nicht surjektiv b, d wird nie getroffen',
        'nicht bijektiv: keine Umkehrabbildung',
      ],
    ],
  ] as const)('%s', (key, want) => {
    expect(readoutLines(zuordnungReadout(start(key)))).toEqual([...want, HINT]);
  });

  test('the pills carry their kinds', () => {
    expect(zuordnungReadout(start('sur'))).toBe(
      '<p><span class="pill bad">nicht injektiv</span> b wird mehrfach getroffen</p>' +
        '<p><span class="pill ok">surjektiv</span></p>' +
        '<p><span class="pill warn">nicht bijektiv: keine Umkehrabbildung</span></p>' +
        `<p class="c-muted">${HINT}</p>`,
    );
  });
});

describe('the arrow diagram', () => {
  test('sur: four ink arrows, b marked as hit twice; the inverse box changes nothing', () => {
    const svg = diagram(start('sur'));
    expect([...svg.querySelectorAll('g.zy')].map((g) => g.getAttribute('class'))).toEqual([
      'zy',
      'zy multi',
      'zy',
    ]);
    const arrows = [...svg.querySelectorAll('line')];
    expect(arrows.map((l) => l.getAttribute('marker-end'))).toEqual(Array(4).fill('url(#zarr-b)'));
    // 1 → a: from x = 104 at the height of 1 (130 − 1,5·44) to x = 292 at the height of a
    expect(['x1', 'y1', 'x2', 'y2'].map((a) => arrows[0].getAttribute(a))).toEqual([
      '104',
      '64',
      '292',
      '86',
    ]);
    expect(zuordnungSvg(start('sur', true))).toBe(zuordnungSvg(start('sur')));
  });

  test('bij with the inverse shown: all four arrows red, from Y back to X', () => {
    const arrows = [...diagram(start('bij', true)).querySelectorAll('line')];
    expect(arrows).toHaveLength(4);
    for (const l of arrows) {
      expect([l.getAttribute('class'), l.getAttribute('x1'), l.getAttribute('x2')]).toEqual([
        'zarrow inv',
        '296',
        '108',
      ]);
      expect(l.getAttribute('marker-end')).toBe('url(#zarr-r)');
    }
  });

  test('every element is a focusable button named by its data index; misses are marked', () => {
    const svg = diagram(start('inj'));
    const groups = [...svg.querySelectorAll('g')];
    expect(groups.map((g) => g.textContent)).toEqual(['1', '2', '3', 'a', 'b', 'c', 'd']);
    expect(
      groups.every(
        (g) => g.getAttribute('tabindex') === '0' && g.getAttribute('role') === 'button',
      ),
    ).toBe(true);
    expect(svg.querySelector('g[data-j="1"]')?.getAttribute('class')).toBe('zy miss');
    expect(svg.querySelector('marker#zarr-b')?.getAttribute('orient')).toBe('auto-start-reverse');
  });
});

describe('re-wiring', () => {
  test('pick, then target; a target without a pick changes nothing; presets stay untouched', () => {
    const st = start('none');
    choose(st, { side: 'y', index: 3 });
    expect(st.map.images).toEqual([0, 0, 2, 2]);
    choose(st, { side: 'x', index: 1 });
    expect(st.picked).toBe(1);
    expect(readoutLines(zuordnungReadout(st))[3]).toBe('Ziel für 2 wählen …');
    expect(diagram(st).querySelector('g.picked')?.getAttribute('data-i')).toBe('1');
    choose(st, { side: 'y', index: 1 });
    choose(st, { side: 'x', index: 3 });
    choose(st, { side: 'y', index: 3 });
    expect([st.map.images, st.picked]).toEqual([[0, 1, 2, 3], null]);
    expect(readoutLines(zuordnungReadout(st))[2]).toBe('bijektiv: Die Umkehrabbildung existiert');
    expect(PRESETS.none.images).toEqual([0, 0, 2, 2]);
  });
});
