import { describe, expect, test } from 'vitest';
import {
  approachPoints,
  grenzwertReadout,
  limitCases,
  oneSided,
  scriptExample,
  valueText,
  type LimitCase,
} from './grenzwert';

const byLabel = (label: string) => {
  const found = limitCases.find((c) => c.label === label);
  if (!found) throw new Error(`no case ${label}`);
  return found;
};
const text = (html: string) => html.replace(/<[^>]*>/g, '').replace(/&nbsp;/g, '\u00a0');
const paragraphs = (html: string) => html.split('</p>').slice(0, -1).map(text);

describe('the readout of each case with four approach points', () => {
  test.each([
    [
      'Skript-Beispiel, x₀ = 3',
      'von links: f(x₄) = 1,4583 → 1,5 \u00a0 von rechts: f(x₄) = 3 → 3',
      'kein (endlicher) Grenzwert: links und rechts verschieden oder unendlich',
      'f(x₀) = 2 ',
    ],
    [
      'Skript-Beispiel, x₀ = 2',
      'von links: f(x₄) = – → – \u00a0 von rechts: f(x₄) = 1,0417 → 1',
      'Grenzwert existiert: lim = 1 (x₀ ist Rand des Definitionsbereichs, nur eine Seite ist erreichbar)',
      'f(x₀) = nicht definiert ',
    ],
    [
      '(x² − 1)/(x − 1), x₀ = 1',
      'von links: f(x₄) = 1,875 → 2 \u00a0 von rechts: f(x₄) = 2,125 → 2',
      'Grenzwert existiert: lim = 2',
      'f(x₀) = nicht definiert ',
    ],
    [
      'sin(x)/x, x₀ = 0',
      'von links: f(x₄) = 0,9859 → 1 \u00a0 von rechts: f(x₄) = 0,9859 → 1',
      'Grenzwert existiert: lim = 1',
      'f(x₀) = nicht definiert ',
    ],
    [
      'sgn(x), x₀ = 0',
      'von links: f(x₄) = −1 → −1 \u00a0 von rechts: f(x₄) = 1 → 1',
      'kein (endlicher) Grenzwert: links und rechts verschieden oder unendlich',
      'f(x₀) = 0 ',
    ],
    [
      '1/(x − 2), x₀ = 2',
      'von links: f(x₄) = −6 → −∞ \u00a0 von rechts: f(x₄) = 6 → +∞',
      'kein (endlicher) Grenzwert: links und rechts verschieden oder unendlich',
      'f(x₀) = nicht definiert ',
    ],
  ])('%s', (label, sides, verdict, value) => {
    expect(paragraphs(grenzwertReadout(byLabel(label), 4))).toEqual([sides, verdict, value]);
  });

  test('colours and pills: left red, right green, the verdict as a pill', () => {
    const html = grenzwertReadout(byLabel('Skript-Beispiel, x₀ = 2'), 1);
    expect(html).toBe(
      '<p><span class="c-red">von links: f(x₁) = – → <b>–</b></span> &nbsp; ' +
        '<span class="c-green">von rechts: f(x₁) = 1,3333 → <b>1</b></span></p>' +
        '<p><span class="pill ok">Grenzwert existiert: lim = 1</span> (x₀ ist Rand des Definitionsbereichs, nur eine Seite ist erreichbar)</p>' +
        '<p>f(x₀) = nicht definiert </p>',
    );
  });

  test.each([
    [
      'x² at 1: continuous',
      (x: number) => x * x,
      '<span class="pill ok">= Grenzwert: stetig in x₀</span>',
    ],
    [
      'a lifted point: the limit is not the value',
      (x: number) => (x === 1 ? 5 : x),
      '<span class="pill warn">≠ Grenzwert: nicht stetig in x₀</span>',
    ],
  ])('%s', (_, fn, pillHtml) => {
    const c: LimitCase = { ...byLabel('(x² − 1)/(x − 1), x₀ = 1'), f: fn };
    expect(grenzwertReadout(c, 4)).toMatch(new RegExp(`<p>f\\(x₀\\) = (1|5) ${pillHtml}</p>$`));
  });
});

test('values: no value as –, beyond 10⁶ as ±∞, four decimals otherwise', () => {
  expect([NaN, Infinity, 2e6, -2e6, 1 / 3, -0.00001].map(valueText)).toEqual([
    '–',
    '–',
    '+∞',
    '−∞',
    '0,3333',
    '0',
  ]);
});

test('the script example and the approach points', () => {
  expect([1.9, 2, 2.5, 3, 3.5, 4, 4.1].map(scriptExample)).toEqual([NaN, NaN, 1.25, 2, 3, 4, NaN]);
  expect(approachPoints(byLabel('(x² − 1)/(x − 1), x₀ = 1'), 0)).toEqual({ left: 0, right: 2 });
  expect(approachPoints(byLabel('(x² − 1)/(x − 1), x₀ = 1'), 2)).toEqual({
    left: 0.75,
    right: 1.25,
  });
  const pole = oneSided(byLabel('1/(x − 2), x₀ = 2'));
  expect([pole.exists, pole.boundary]).toEqual([false, false]);
});
