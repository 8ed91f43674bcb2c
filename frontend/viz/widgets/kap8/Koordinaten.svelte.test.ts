import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Koordinaten from './Koordinaten.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Koordinaten));
const third = () => w.q<HTMLInputElement>('input.s');

test('start: the point (1,194; 1,002; 0,9) and its element 0,1203 beside 0,1568', () => {
  open();
  expect(w.lines('div.readout.out')).toEqual([
    'Punkt (x; y; z) = (1,194; 1,002; 0,9)',
    'x = r cos φ sin ψ, y = r sin φ sin ψ, z = r cos ψ',
    'Volumenelement mit dr = dφ = dψ = 0,35: r² sin ψ · d³ ≈ 0,1203 \u00a0 (exakt 0,1568)',
    'Bei gleichen Schrittweiten ist das grüne Stück weiter außen größer: Darum steht r² sin ψ im Integral.',
  ]);
  expect([w.q('.rv').textContent, w.q('.pv').textContent, w.q('.sv').textContent]).toEqual([
    '1,8',
    '40°',
    '60°',
  ]);
});

test('"Zylinderkoordinaten": the third slider becomes z in [−2, 2] at 0,5, the readout uses dz and r', () => {
  open().click('button[data-v="zyl"]');
  expect(w.q('.slbl').textContent).toBe('z');
  expect([third().min, third().max, third().step, third().value]).toEqual([
    '-2',
    '2',
    '0.05',
    '0.5',
  ]);
  expect(w.q('.sv').textContent).toBe('0,5');
  expect(w.lines('div.readout.out')[2]).toBe(
    'Volumenelement mit dr = dφ = dz = 0,35: r · d³ ≈ 0,0772 \u00a0 (exakt 0,0847)',
  );
  w.setInput('input.s', -1.25);
  expect(w.q('.sv').textContent).toBe('−1,25');
  expect(w.lines('div.readout.out')[0]).toBe('Punkt (x; y; z) = (1,379; 1,157; −1,25)');
  w.click('button[data-v="kugel"]');
  expect([w.q('.slbl').textContent, third().min, third().max, third().value]).toEqual([
    'ψ',
    '5',
    '175',
    '60',
  ]);
});

test('ψ at 175°: the exact volume stays positive', () => {
  open().setInput('input.s', 175);
  expect(w.q('.sv').textContent).toBe('175°');
  expect(w.lines('div.readout.out')[2]).toMatch(/≈ 0,0121 \u00a0 \(exakt 0,0433\)$/);
});
