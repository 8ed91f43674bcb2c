import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Gauss from './Gauss.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const fields = () => [...w.root.querySelectorAll<HTMLInputElement>('.ginput input')];
const box = () => w.q('.stepbox').textContent;
const count = () => w.q('.count').textContent;
const cells = () => [...w.root.querySelectorAll('.gmat > span')].map((s) => s.textContent);

test('"Skript 3.4" at the start, stepped through to its solution', () => {
  w = mountWidget(Gauss);
  expect(fields().map((f) => f.value)).toEqual([
    '0',
    '1',
    '1',
    '1',
    '1',
    '4',
    '2',
    '2',
    '1',
    '4',
    '4',
    '1',
  ]);
  expect([count(), box()]).toEqual(['Schritt 0 / 7', 'Erweiterte Koeffizientenmatrix (A|b)']);
  expect(w.lines('.out')).toEqual([
    'Klick weiter bis zum letzten Schritt, dann steht hier die Auswertung.',
  ]);
  w.click('button.next');
  expect([count(), box()]).toEqual([
    'Schritt 1 / 7',
    'Phase 1 · Z₁ ↔ Z₂ tauschen (Pivot ≠ 0 nach oben holen)',
  ]);
  expect(w.root.querySelectorAll('.gmat > span.hl')).toHaveLength(8);
  w.click('button.last');
  expect(count()).toBe('Schritt 7 / 7');
  expect(w.lines('.out')[0]).toBe('Rang(A) = Rang(A|b) = n = 3: genau eine Lösung');
  w.click('button.next');
  expect(count()).toBe('Schritt 7 / 7');
  w.click('button.first');
  w.click('button.prev');
  expect(count()).toBe('Schritt 0 / 7');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('a field that does not read keeps the steps, names the field and why, and marks it', () => {
  w = mountWidget(Gauss);
  w.click('button.next');
  w.click('button.next');
  const shown = cells();
  w.enter('.ginput input[data-r="1"][data-c="2"]', '1/0');
  expect(box()).toBe(
    'Zeile 2, Spalte 3: „1/0“ hat den Nenner 0. Bitte nur Zahlen oder Brüche wie 3/4 eingeben.',
  );
  expect([count(), cells()]).toEqual(['Schritt 2 / 7', shown]);
  expect(fields()[6].getAttribute('aria-invalid')).toBe('true');
  w.enter('.ginput input[data-r="1"][data-c="2"]', '<img src=x>');
  expect(w.q('.stepbox').innerHTML).toContain('„&lt;img src=x&gt;“');
  expect(w.root.querySelector('.stepbox img')).toBeNull();
  // the field in focus survives the refresh: the grid is not rebuilt while typing
  const typed = fields()[6];
  w.enter('.ginput input[data-r="1"][data-c="2"]', '2');
  expect([fields()[6] === typed, typed.hasAttribute('aria-invalid')]).toEqual([true, false]);
  expect([count(), box()]).toEqual(['Schritt 0 / 7', 'Erweiterte Koeffizientenmatrix (A|b)']);
});

test('presets, mode and size rebuild the grid; the inverse of "Skript-Inverse"', () => {
  w = mountWidget(Gauss);
  w.click('.seg.pre button[data-v="none"]');
  expect([fields().length, w.q<HTMLSelectElement>('select.n').value]).toEqual([6, '2']);
  w.click('button.last');
  expect(w.lines('.out')).toEqual([
    'Z₂ lautet 0 = 2: ein Widerspruch.',
    'Rang(A) = 1 < Rang(A|b) = 2: keine Lösung',
  ]);
  w.click('.seg.pre button[data-v="inv"]');
  expect(w.q('.seg.mode button.on').dataset.v).toBe('inv');
  expect([fields().length, box()]).toEqual([9, 'Startmatrix (A|I)']);
  w.click('button.last');
  expect(w.lines('.out')[1]).toBe('A⁻¹ = −2−2321−2−101');
  w.enter('select.n', '4');
  expect(
    fields()
      .map((f) => f.value)
      .join(''),
  ).toBe('1000010000100001');
  expect(w.root.querySelectorAll('.ginput input.aug')).toHaveLength(0);
  w.click('.seg.mode button[data-v="lgs"]');
  expect(w.root.querySelectorAll('.ginput input.aug')).toHaveLength(4);
  expect(w.q('.ginput').style.gridTemplateColumns).toBe('repeat(5, auto)');
  // the identity needs no step: the start and the echelon form it already is
  expect(count()).toBe('Schritt 0 / 1');
});
