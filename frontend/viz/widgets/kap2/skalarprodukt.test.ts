import { expect, test } from 'vitest';
import { anglePill, scalarFacts, skalarproduktReadout } from './skalarprodukt';

const v = (...entries: string[]) =>
  `<span class="vec">${entries.map((e) => `<span>${e}</span>`).join('')}</span>`;

test('start values a = (3, 2), b = (4, −0,5): product, norms, angle and projection', () => {
  expect(skalarproduktReadout([3, 2], [4, -0.5], true)).toBe(
    '<p>a · b = a₁b₁ + a₂b₂ = 3·4 + 2·(−0,5) = <b>11</b></p>' +
      '<p>‖a‖ = √(3² + 2²) = 3,606 &nbsp; ‖b‖ = √(4² + (−0,5)²) = 4,031</p>' +
      '<p>cos φ = 11 / (3,606 · 4,031) = 0,757 &nbsp;⇒&nbsp; φ = <b class="c-violet">40,8°</b> (= 0,712 rad)</p>' +
      '<p><span class="pill info">a · b &gt; 0: spitzer Winkel (unter 90°)</span></p>' +
      `<p>a_b = (a·b)/(b·b) · b = 11/16,25 · ${v('4', '−0,5')} = <b class="c-green">${v('2,71', '−0,34')}</b>, Länge 2,729</p>`,
  );
});

test('the example of the text: a = (3, 1), b = (2, 4) give 45° and a_b = (1, 2)', () => {
  const { s, angle, projection } = scalarFacts([3, 1], [2, 4]);
  expect(s).toBe(10);
  expect((angle!.phi * 180) / Math.PI).toBeCloseTo(45, 12);
  expect(projection!.p[0]).toBeCloseTo(1, 12);
  expect(projection!.p[1]).toBeCloseTo(2, 12);
});

test('a = (2, 0), b = (0, 3): orthogonal, 90°', () => {
  const html = skalarproduktReadout([2, 0], [0, 3], true);
  expect(html).toContain('φ = <b class="c-violet">90°</b>');
  expect(html).toContain('<span class="pill ok">a · b = 0: a und b sind orthogonal (90°)</span>');
  expect(html).toContain(`<b class="c-green">${v('0', '0')}</b>, Länge 0</p>`);
});

test('b at the origin: the norms, and that the angle is not defined (nor the projection)', () => {
  expect(skalarproduktReadout([3, 2], [0, 0], true)).toBe(
    '<p>a · b = a₁b₁ + a₂b₂ = 3·0 + 2·0 = <b>0</b></p>' +
      '<p>‖a‖ = √(3² + 2²) = 3,606 &nbsp; ‖b‖ = √(0² + 0²) = 0</p>' +
      '<p><span class="pill warn">Winkel φ nicht definiert</span> b ist der Nullvektor und hat keine Richtung. Auch die Projektion a_b auf b gibt es nicht.</p>',
  );
});

test.each([
  // a, b, projection shown, the sentence after the pill
  [[0, 0], [4, -0.5], true, 'a ist der Nullvektor und hat keine Richtung.'],
  [
    [0, 0],
    [0, 0],
    true,
    'a und b sind der Nullvektor und haben keine Richtung. Auch die Projektion a_b auf b gibt es nicht.',
  ],
  [[3, 2], [0, 0], false, 'b ist der Nullvektor und hat keine Richtung.'],
] as const)('a = %j, b = %j: no angle, and why', (a, b, projection, sentence) => {
  const html = skalarproduktReadout(a, b, projection);
  expect(html).toContain(
    `<p><span class="pill warn">Winkel φ nicht definiert</span> ${sentence}</p>`,
  );
  expect(html).not.toContain('cos φ');
  expect(html).not.toContain('orthogonal');
});

test('without the checkbox the projection paragraph is left out', () => {
  expect(skalarproduktReadout([3, 2], [4, -0.5], false)).not.toContain('a_b');
});

test.each([
  [0, 'ok'],
  [5e-10, 'ok'],
  [0.5, 'info'],
  [-0.5, 'bad'],
])('a · b = %d gives the %s pill', (s, kind) => {
  expect(anglePill(s)).toMatch(new RegExp(`^<span class="pill ${kind}">`));
});
