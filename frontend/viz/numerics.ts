// Numeric differentiation, Simpson quadrature, a root finder for functions of numbers, and k!.

type Fn = (x: number) => number;

/** k! as the product 2·3·…·k; 0! = 1! = 1. */
export function factorial(k: number): number {
  let p = 1;
  for (let i = 2; i <= k; i++) p *= i;
  return p;
}

export function derivative(f: Fn, x: number, h = 1e-5): number {
  return (f(x + h) - f(x - h)) / (2 * h);
}

export function secondDerivative(f: Fn, x: number, h = 1e-4): number {
  return (f(x + h) - 2 * f(x) + f(x - h)) / (h * h);
}

/** Composite Simpson rule with n intervals (raised to an even number, at least 2). */
export function simpson(f: Fn, a: number, b: number, n = 400): number {
  let m = Math.max(2, Math.ceil(n));
  if (m % 2 === 1) m += 1;
  const h = (b - a) / m;
  let sum = f(a) + f(b);
  for (let i = 1; i < m; i++) sum += (i % 2 === 1 ? 4 : 2) * f(a + i * h);
  return (sum * h) / 3;
}

/** Simpson over x of (Simpson over y on [c, d]) on [a, b]: (n + 1)² evaluations. */
export function simpson2D(
  f: (x: number, y: number) => number,
  a: number,
  b: number,
  c: number,
  d: number,
  n = 60,
): number {
  return simpson((x) => simpson((y) => f(x, y), c, d, n), a, b, n);
}

const BISECTIONS = 60;

/**
 * The zeros of f on [a, b] from n sample intervals, ascending: exact zeros at samples (the
 * right end b included), refined sign changes whose end value is really small (a sign change
 * across a pole is not a zero), and touching zeros at a sample that is a small local minimum
 * of |f|. Zeros closer than one sample spacing are reported once.
 */
export function findRoots(f: Fn, a: number, b: number, n = 800): number[] {
  const count = Math.max(1, Math.ceil(n));
  const xs: number[] = [];
  const ys: number[] = [];
  let scale = 1e-9;
  for (let i = 0; i <= count; i++) {
    const x = i === count ? b : a + ((b - a) * i) / count;
    const y = f(x);
    xs.push(x);
    ys.push(y);
    if (Number.isFinite(y)) scale = Math.max(scale, Math.abs(y));
  }
  const spacing = Math.abs(b - a) / count;
  const roots: number[] = [];
  const accept = (x: number) => {
    if (roots.every((r) => Math.abs(r - x) >= spacing)) roots.push(x);
  };
  for (let i = 0; i < count; i++) {
    const y0 = ys[i];
    const y1 = ys[i + 1];
    if (!Number.isFinite(y0) || !Number.isFinite(y1)) continue;
    if (y0 === 0) accept(xs[i]);
    else if (y0 * y1 < 0) {
      let lo = xs[i];
      let hi = xs[i + 1];
      let flo = y0;
      let mid = (lo + hi) / 2;
      for (let k = 0; k < BISECTIONS; k++) {
        mid = (lo + hi) / 2;
        const fm = f(mid);
        if (flo * fm <= 0) hi = mid;
        else {
          lo = mid;
          flo = fm;
        }
      }
      mid = (lo + hi) / 2;
      if (Math.abs(f(mid)) < 1e-6 * scale + 1e-9) accept(mid);
    } else if (i > 0 && Number.isFinite(ys[i - 1])) {
      const m = Math.abs(y0);
      if (m <= Math.abs(ys[i - 1]) && m <= Math.abs(y1) && m < 1e-4 * scale) accept(xs[i]);
    }
  }
  // a zero exactly on the right end has no interval of its own to start
  if (ys[count] === 0) accept(xs[count]);
  return roots.sort((p, q) => p - q);
}

type Fn2 = (x: number, y: number) => number;

/** (∂f/∂x, ∂f/∂y) at (x, y) by central differences of step h. */
export function partialDerivatives(f: Fn2, x: number, y: number, h = 1e-5): [number, number] {
  return [(f(x + h, y) - f(x - h, y)) / (2 * h), (f(x, y + h) - f(x, y - h)) / (2 * h)];
}

/**
 * The gradient (f_x, f_y) and the Hessian entries (f_xx, f_xy, f_yy) at (x, y) by central
 * differences of step h, from the nine values of f on the square of side 2h around the point.
 */
export function gradientAndHessian(
  f: Fn2,
  x: number,
  y: number,
  h = 1e-4,
): { gradient: [number, number]; hessian: [number, number, number] } {
  const c = f(x, y);
  const [e, w, n, s] = [f(x + h, y), f(x - h, y), f(x, y + h), f(x, y - h)];
  const corners = f(x + h, y + h) - f(x + h, y - h) - f(x - h, y + h) + f(x - h, y - h);
  const h2 = h * h;
  return {
    gradient: [(e - w) / (2 * h), (n - s) / (2 * h)],
    hessian: [(e - 2 * c + w) / h2, corners / (4 * h2), (n - 2 * c + s) / h2],
  };
}
