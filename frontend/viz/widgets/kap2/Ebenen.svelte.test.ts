import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Ebenen from './Ebenen.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Ebenen));
const type = (name: string, texts: string[]) =>
  texts.forEach((t, i) => w.enter(`input[aria-label="${name} Komponente ${i + 1}"]`, t));

test('start: n = (3; −2; 1) and "Koordinatenform: 3x₁ − 2x₂ + x₃ = 7", the patch labelled', () => {
  open();
  expect(w.lines()).toEqual([
    'n = r₁ × r₂ = 11−1 × 121 = 3−21',
    'n · p = 3·1 + (−2)·(−1) + 1·2 = 7',
    'Koordinatenform: 3x₁ − 2x₂ + x₃ = 7',
    'Probe: n · r₁ = 0, n · r₂ = 0 (beide 0, n steht senkrecht).',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['n', 'r₁', 'r₂', 'P']));
});

test('p at the origin makes c = 0; r₂ = 2·r₁ spans no plane and draws no normal', () => {
  open();
  type('p', ['0', '0', '0']);
  expect(w.lines()[2]).toBe('Koordinatenform: 3x₁ − 2x₂ + x₃ = 0');
  type('r₂', ['2', '2', '-2']);
  w.clearTexts();
  w.turn(1, 0);
  expect(w.lines()).toEqual([
    'n = r₁ × r₂ = 000',
    'r₁ und r₂ sind parallel: Sie spannen keine Ebene auf.',
  ]);
  expect(w.texts).not.toContain('n');
  expect(w.texts).toContain('r₂');
});
