import { describe, expect, test } from 'vitest';
import { Fraction, FractionError } from './fraction';

describe('Fraction.parse', () => {
  const cases: [string, string | null][] = [
    ['', '0'],
    ['3', '3'],
    ['0,25', '1/4'],
    ['-2/4', '\u22121/2'],
    ['\u22121/2', '\u22121/2'],
    ['1.5/2', '3/4'],
    ['0.1', '1/10'],
    ['0.1234567', '1234567/10000000'], // exact, not cut after six decimals
    ['2.5e-3', '1/400'],
    [' 7 / 14 ', '1/2'],
    ['1/2/3', '1/2'],
    ['3/0', null],
    ['1/0', null],
    ['abc', null],
    ['1/x', null],
    ['0x10', null],
    ['1e999', null],
    ['.', null],
  ];
  test.each(cases)('%j', (text, want) => {
    const f = Fraction.parse(text);
    expect(f === null ? null : f.toString()).toBe(want);
  });
});

test('construction reduces and moves the sign to the numerator', () => {
  const f = new Fraction(4, -6);
  expect([f.n, f.d]).toEqual([BigInt(-2), BigInt(3)]);
  expect(f.toString()).toBe('\u22122/3');
  expect(new Fraction(0, -5).toString()).toBe('0');
  expect(new Fraction(0.5).toString()).toBe('1/2');
});

test('a zero denominator is an error', () => {
  expect(() => new Fraction(1, 0)).toThrow(FractionError);
  expect(() => new Fraction(1).div(new Fraction(0))).toThrow(FractionError);
});

test('arithmetic stays exact far beyond double precision', () => {
  const third = new Fraction(1, 3);
  expect(third.add(new Fraction(1, 6)).toString()).toBe('1/2');
  expect(third.sub(third).isZero()).toBe(true);
  expect(third.mul(new Fraction(3)).isOne()).toBe(true);
  expect(third.div(new Fraction(-2, 3)).toString()).toBe('\u22121/2');
  expect(third.neg().toString()).toBe('\u22121/3');
  let big = new Fraction(1);
  for (let i = 0; i < 40; i++) big = big.mul(new Fraction(10, 3));
  expect(big.mul(new Fraction(BigInt(3) ** BigInt(40), BigInt(10) ** BigInt(40))).isOne()).toBe(
    true,
  );
  const tiny = new Fraction(1, BigInt(10) ** BigInt(30));
  expect(new Fraction(1).add(tiny).sub(new Fraction(1)).toString()).toBe(
    '1/' + '1' + '0'.repeat(30),
  );
});

test('html stacks a proper fraction and leaves whole numbers as text', () => {
  expect(new Fraction(-3, 4).html()).toBe(
    '\u2212<span class="fr"><span>3</span><span>4</span></span>',
  );
  expect(new Fraction(-6, 3).html()).toBe('\u22122');
});
