// Exact rational numbers for the elimination widgets: BigInt numerator and denominator, so no
// step of an elimination ever rounds, and a zero denominator is an error instead of a value.

export class FractionError extends RangeError {}

const ZERO = BigInt(0);
const ONE = BigInt(1);
const TEN = BigInt(10);

/** Decimal exponents beyond this are refused instead of building enormous powers of ten. */
const MAX_EXPONENT = 400;

const DECIMAL = /^([+-]?)(\d*)(?:\.(\d*))?(?:e([+-]?\d+))?$/i;

function gcd(a: bigint, b: bigint): bigint {
  let x = a < ZERO ? -a : a;
  let y = b < ZERO ? -b : b;
  while (y !== ZERO) [x, y] = [y, x % y];
  return x === ZERO ? ONE : x;
}

/** An exact decimal text ("-2.5", "1e-3") as numerator and denominator, or null. */
function decimalParts(text: string): [bigint, bigint] | null {
  const m = DECIMAL.exec(text);
  if (!m || (m[2] === '' && (m[3] ?? '') === '')) return null;
  const [, sign, int, frac = '', exp = '0'] = m;
  const e = Number(exp) - frac.length;
  if (Math.abs(Number(exp)) > MAX_EXPONENT) return null;
  let n = BigInt(int + frac || '0');
  let d = ONE;
  if (e >= 0) n *= TEN ** BigInt(e);
  else d = TEN ** BigInt(-e);
  return [sign === '-' ? -n : n, d];
}

/** An integer or decimal number as exact parts: a double is read as the decimal it prints as. */
function toParts(x: bigint | number): [bigint, bigint] {
  if (typeof x === 'bigint') return [x, ONE];
  if (!Number.isFinite(x))
    throw new FractionError('Bruch aus einer unendlichen oder ungültigen Zahl');
  if (Number.isInteger(x) && Math.abs(x) <= Number.MAX_SAFE_INTEGER) return [BigInt(x), ONE];
  return decimalParts(String(x)) ?? [BigInt(Math.round(x)), ONE];
}

export class Fraction {
  readonly n: bigint;
  readonly d: bigint;

  constructor(n: bigint | number, d: bigint | number = ONE) {
    const [an, ad] = toParts(n);
    const [bn, bd] = toParts(d);
    let num = an * bd;
    let den = ad * bn;
    if (den === ZERO) throw new FractionError('Der Nenner eines Bruchs darf nicht 0 sein');
    if (den < ZERO) {
      num = -num;
      den = -den;
    }
    const g = gcd(num, den);
    this.n = num / g;
    this.d = den / g;
  }

  /**
   * Reads "3", "-2,5", "−1/2", "1.5/2" exactly; an empty text is 0. Null for anything that is
   * not a number and for a zero denominator. A second "/" and what follows it are ignored.
   */
  static parse(text: string): Fraction | null {
    const src = text.trim().replace('\u2212', '-').replace(',', '.');
    const slash = src.indexOf('/');
    if (slash < 0) return Fraction.parseDecimal(src);
    const num = Fraction.parseDecimal(src.slice(0, slash).trim());
    const rest = src.slice(slash + 1);
    const den = Fraction.parseDecimal(rest.split('/')[0].trim());
    if (!num || !den || den.isZero()) return null;
    return num.div(den);
  }

  private static parseDecimal(text: string): Fraction | null {
    if (text === '') return new Fraction(ZERO);
    const parts = decimalParts(text);
    return parts ? new Fraction(parts[0], parts[1]) : null;
  }

  add(o: Fraction): Fraction {
    return new Fraction(this.n * o.d + o.n * this.d, this.d * o.d);
  }
  sub(o: Fraction): Fraction {
    return new Fraction(this.n * o.d - o.n * this.d, this.d * o.d);
  }
  mul(o: Fraction): Fraction {
    return new Fraction(this.n * o.n, this.d * o.d);
  }
  /** Throws a FractionError for a zero divisor; callers test `isZero` first. */
  div(o: Fraction): Fraction {
    return new Fraction(this.n * o.d, this.d * o.n);
  }
  neg(): Fraction {
    return new Fraction(-this.n, this.d);
  }
  isZero(): boolean {
    return this.n === ZERO;
  }
  isOne(): boolean {
    return this.n === ONE && this.d === ONE;
  }
  toNumber(): number {
    return Number(this.n) / Number(this.d);
  }

  private parts(): { sign: string; abs: bigint } {
    return { sign: this.n < ZERO ? '\u2212' : '', abs: this.n < ZERO ? -this.n : this.n };
  }

  toString(): string {
    const { sign, abs } = this.parts();
    return this.d === ONE ? `${sign}${abs}` : `${sign}${abs}/${this.d}`;
  }

  html(): string {
    if (this.d === ONE) return this.toString();
    const { sign, abs } = this.parts();
    return `${sign}<span class="fr"><span>${abs}</span><span>${this.d}</span></span>`;
  }
}
