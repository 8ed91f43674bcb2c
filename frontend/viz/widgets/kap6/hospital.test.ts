import { expect, test } from 'vitest';
import { hospitalPresets, hospitalReadout, limitPoint } from './hospital';

const byLabel = (label: string) => {
  const found = hospitalPresets.find((p) => p.label === label);
  if (!found) throw new Error(`no preset ${label}`);
  return found;
};
const cells = (html: string, head: string) =>
  [
    ...(html
      .match(new RegExp(`<th[^>]*>${head}</th>(.*?)</tr>`))?.[1]
      .matchAll(/<td>(.*?)<\/td>/g) ?? []),
  ].map((m) => m[1]);

test('start: sin x / x at 0, both quotients close in on 1', () => {
  expect(hospitalReadout(byLabel('sin x / x, x → 0'))).toBe(
    '<p>f(0) = 0, g(0) = 0: Typ „0/0“, unbestimmt.</p>' +
      '<p>Ableiten: f′(x) = cos x, g′(x) = 1</p>' +
      '<div class="scrollx"><table class="grid">' +
      '<tr><th>x = a + h</th><th>h = 0,5</th><th>h = 0,1</th><th>h = 0,01</th><th>h = 0,001</th></tr>' +
      '<tr><th class="c-ink">f/g</th><td>0,95885</td><td>0,99833</td><td>0,99998</td><td>1</td></tr>' +
      '<tr><th class="c-red">f′/g′</th><td>0,87758</td><td>0,995</td><td>0,99995</td><td>1</td></tr>' +
      '</table></div>' +
      '<p class="big c-green">lim sin x / (x) = 1</p>',
  );
});

test.each([
  // preset, f/g row, f′/g′ row, last paragraph
  [
    '(1 − cos x)/x², x → 0',
    ['0,48967', '0,49958', '0,5', '0,5'],
    ['0,47943', '0,49917', '0,49999', '0,5'],
    'lim 1 − cos x / (x²) = 1/2 (zweimal ableiten)',
  ],
  [
    'ln x / (x − 1), x → 1',
    ['0,81093', '0,9531', '0,99503', '0,9995'],
    ['0,66667', '0,90909', '0,9901', '0,999'],
    'lim ln x / (x − 1) = 1',
  ],
  [
    '(x² − 4)/(x − 2), x → 2',
    ['4,5', '4,1', '4,01', '4,001'],
    ['5', '4,2', '4,02', '4,002'],
    'lim x² − 4 / (x − 2) = 4',
  ],
])('%s', (label, quotients, derivatives, lim) => {
  const html = hospitalReadout(byLabel(label));
  expect(cells(html, 'f/g')).toEqual(quotients);
  expect(cells(html, 'f′/g′')).toEqual(derivatives);
  expect(html).toMatch(new RegExp(`<p class="big c-green">${lim.replace(/[()/]/g, '\\$&')}</p>$`));
  expect(html).toMatch(/^<p>f\((0|1|2)\) = 0, g\(\1\) = 0: Typ „0\/0“, unbestimmt\.<\/p>/);
});

test('the hollow dot sits at a, at the height f/g approaches', () => {
  const [x, y] = limitPoint(byLabel('(eˣ − 1)/x, x → 0'));
  expect(x).toBe(0);
  expect(y).toBeCloseTo(1, 4);
});
