import { expect, test } from 'vitest';
import { PATH_FUNCTIONS, pathPoint, pfadgrenzwertReadout, type PathKind } from './pfadgrenzwert';

const [quotient, squares, parabolic, paraboloid] = PATH_FUNCTIONS;
/** The values of the table row f(Weg(t)). */
const row = (fn: (typeof PATH_FUNCTIONS)[number], kind: PathKind, m: number) =>
  [...pfadgrenzwertReadout(fn, kind, m).matchAll(/<td>(.*?)<\/td>/g)].map((c) => c[1]);

test.each([
  // function, path, m, the six values along it
  [quotient, 'line', 1, ['0,5', '0,5', '0,5', '0,5', '0,5', '0,5']],
  [quotient, 'line', 0, ['0', '0', '0', '0', '0', '0']],
  [quotient, 'line', -1, ['−0,5', '−0,5', '−0,5', '−0,5', '−0,5', '−0,5']],
  [quotient, 'line', 2, ['0,4', '0,4', '0,4', '0,4', '0,4', '0,4']],
  [parabolic, 'parab', 1, ['0,5', '0,5', '0,5', '0,5', '0,5', '0,5']],
  [parabolic, 'line', 1, ['0,5', '0,4', '0,2353', '0,099', '0,01', '0,001']],
  [squares, 'parab', 2, ['0,8', '0,2', '0,05', '0,008', '0,0001', '0']],
  [paraboloid, 'line', 1, ['2', '0,5', '0,125', '0,02', '0,0002', '0']],
] as const)('%# %s along %s with m = %d', (fn, kind, m, values) => {
  expect(row(fn, kind, m)).toEqual(values);
});

test('the readout word for word at the start', () => {
  expect(pfadgrenzwertReadout(quotient, 'line', 1)).toBe(
    '<p>Weg: <b>y = 1·x</b>, Annäherung an (0, 0)</p>' +
      '<div class="scrollx"><table class="grid">' +
      '<tr><th>t</th><th>1</th><th>0,5</th><th>0,25</th><th>0,1</th><th>0,01</th><th>0,001</th></tr>' +
      '<tr><th>f(Weg(t))</th><td>0,5</td><td>0,5</td><td>0,5</td><td>0,5</td><td>0,5</td><td>0,5</td></tr>' +
      '</table></div>' +
      '<p>Grenzwert entlang dieses Weges ≈ <b class="c-green">0,5</b>, f(0, 0) = 0</p>' +
      '<p class="c-muted">entlang y = mx: m/(1 + m²), hängt von m ab: nicht stetig</p>',
  );
  expect(pfadgrenzwertReadout(parabolic, 'parab', -0.5)).toContain('<b>x = −0,5·y²</b>');
});

test('the paths, and the quotients set to 0 at the origin', () => {
  expect([pathPoint('line', 2, 0.5), pathPoint('parab', 2, 0.5)]).toEqual([
    [0.5, 1],
    [0.5, 0.5],
  ]);
  expect(PATH_FUNCTIONS.map((fn) => fn.f(0, 0))).toEqual([0, 0, 0, 0]);
});
