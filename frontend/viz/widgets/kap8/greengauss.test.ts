import { describe, expect, test } from 'vitest';
import {
  background,
  div,
  FIELDS,
  greenGaussReadout,
  rot,
  strengthAt,
  theoremSides,
  type GreenGaussState,
} from './greengauss';

const start: GreenGaussState = { field: 0, region: 'square', show: 'rot', M: [0.5, 0.5], r: 0.8 };
const lines = (html: string) =>
  [...html.matchAll(/<p[^>]*>(.*?)<\/p>/g)].map((m) => m[1].replace(/<[^>]*>/g, ''));
const pi = Math.PI;

test('the start: (−2xy, x) on the unit square, both sides of Green are 2', () => {
  expect(greenGaussReadout(start)).toBe(
    '<p><b>Green:</b> ∮ f · ds = <b>2</b> &nbsp; = &nbsp; ∬ rot f dA = <b>2</b></p>' +
      '<p><b>Gauß:</b> ∮ f · eₙ ds = <b>−1</b> &nbsp; = &nbsp; ∬ div f dA = <b>−1</b></p>' +
      '<p class="c-muted">Hintergrund: rot f (Wirbelstärke), rot = positiv, blau = negativ.</p>',
  );
});

describe('both theorems hold for every field on both regions', () => {
  // field, region, circulation = ∬ rot f, flux = ∬ div f
  test.each<[number, GreenGaussState['region'], number, number]>([
    [0, 'square', 2, -1],
    [1, 'square', 0, 1],
    [2, 'square', 2, 0],
    [3, 'square', 0, 2],
    [4, 'square', 0.5, 1.5],
    // the circle of radius 0,8 around (0,5; 0,5): area 0,64π
    [0, 'circle', 0.64 * pi * 2, -2 * 0.5 * 0.64 * pi],
    [2, 'circle', 2 * 0.64 * pi, 0],
    [3, 'circle', 0, 2 * 0.64 * pi],
    [4, 'circle', 0.5 * 0.64 * pi, 3 * 0.5 * 0.64 * pi],
  ])('%s on the %s', (field, region, circulation, flux) => {
    const s = theoremSides({ ...start, field, region });
    expect(s.circulation).toBeCloseTo(circulation, 6);
    expect(s.rot).toBeCloseTo(circulation, 6);
    expect(s.flux).toBeCloseTo(flux, 6);
    expect(s.div).toBeCloseTo(flux, 6);
  });
});

test('"(x, y) (Quelle)" on the unit square: circulation 0 = ∬ rot f, flux 2 = ∬ div f', () => {
  expect(lines(greenGaussReadout({ ...start, field: 3, show: 'div' }))).toEqual(
    [
      'Green: ∮ f · ds = 0 \u00a0 = \u00a0 ∬ rot f dA = 0',
      'Gauß: ∮ f · eₙ ds = 2 \u00a0 = \u00a0 ∬ div f dA = 2',
      'Hintergrund: div f (Quellstärke), rot = positiv, blau = negativ.',
    ].map((l) => l.replace(/\u00a0/g, '&nbsp;')),
  );
});

test('rot and div by central differences; the background shows them without their noise', () => {
  const [green, gauss] = [FIELDS[0].F, FIELDS[1].F];
  expect(rot(green, 0.3, 0.7)).toBeCloseTo(1 + 2 * 0.3, 8);
  expect(div(gauss, 0.3, 0.7)).toBeCloseTo(2 * 0.7, 8);
  // one column of cells has one value of rot f = 1 + 2x, whatever y
  const column = [-1.5, -0.3, 0.9, 2.2].map((y) => strengthAt('rot', green, -1.0125, y));
  expect(new Set(column).size).toBe(1);
  expect(strengthAt('div', gauss, 0.3, 0.7)).toBe(1.4);
  // one function per field and kind, so the heat map keeps its picture during a drag
  expect(background('rot', 0)).toBe(background('rot', 0));
  expect(background('div', 0)).not.toBe(background('rot', 0));
  expect(background('div', 1)(0.3, 0.7)).toBe(1.4);
});

test('moving the circle changes the sides but not the balance, and no −0', () => {
  const s = theoremSides({ ...start, field: 4, region: 'circle', M: [-1, 0.25], r: 0.5 });
  expect(s.circulation).toBeCloseTo(s.rot, 6);
  expect(s.flux).toBeCloseTo(s.div, 6);
  expect(greenGaussReadout({ ...start, field: 2, region: 'circle' })).not.toMatch(/−0(?![,\d])/);
});
