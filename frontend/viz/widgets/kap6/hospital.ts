// L'Hospital's rule at a limit of type 0/0: f/g and f′/g′ near the critical point a.
import { derivative, formatNumber as f, type PlaneView, type Pt } from '$lib/viz';

type Fn = (x: number) => number;

export interface HospitalPreset {
  label: string;
  f: Fn;
  g: Fn;
  a: number;
  /** How the readout writes f, g, f′, g′ and the limit. */
  fs: string;
  gs: string;
  dfs: string;
  dgs: string;
  lim: string;
  /** The part of the plane shown: its width and centre. */
  view: PlaneView;
}

export const hospitalPresets: readonly HospitalPreset[] = [
  {
    label: 'sin x / x, x → 0',
    f: Math.sin,
    g: (x) => x,
    a: 0,
    fs: 'sin x',
    gs: 'x',
    dfs: 'cos x',
    dgs: '1',
    lim: '1',
    view: { span: 10, cx: 0, cy: 0.5 },
  },
  {
    label: '(eˣ − 1)/x, x → 0',
    f: (x) => Math.exp(x) - 1,
    g: (x) => x,
    a: 0,
    fs: 'eˣ − 1',
    gs: 'x',
    dfs: 'eˣ',
    dgs: '1',
    lim: '1',
    view: { span: 6, cx: 0, cy: 1 },
  },
  {
    label: '(1 − cos x)/x², x → 0',
    f: (x) => 1 - Math.cos(x),
    g: (x) => x * x,
    a: 0,
    fs: '1 − cos x',
    gs: 'x²',
    dfs: 'sin x',
    dgs: '2x',
    lim: '1/2 (zweimal ableiten)',
    view: { span: 10, cx: 0, cy: 0.3 },
  },
  {
    label: 'ln x / (x − 1), x → 1',
    f: Math.log,
    g: (x) => x - 1,
    a: 1,
    fs: 'ln x',
    gs: 'x − 1',
    dfs: '1/x',
    dgs: '1',
    lim: '1',
    view: { span: 5, cx: 1.5, cy: 1 },
  },
  {
    label: '(x² − 4)/(x − 2), x → 2',
    f: (x) => x * x - 4,
    g: (x) => x - 2,
    a: 2,
    fs: 'x² − 4',
    gs: 'x − 2',
    dfs: '2x',
    dgs: '1',
    lim: '4',
    view: { span: 8, cx: 2, cy: 3 },
  },
];

/** The steps of the table, towards the critical point. */
export const HOSPITAL_STEPS = [0.5, 0.1, 0.01, 0.001];
/** Where the limit's hollow dot is read: just right of a. */
const NEAR = 1e-5;

export const quotient = (p: HospitalPreset) => (x: number) => p.f(x) / p.g(x);
export const derivativeQuotient = (p: HospitalPreset) => (x: number) =>
  derivative(p.f, x) / derivative(p.g, x);

/** The hollow dot at the gap: (a, f/g just beside a). */
export function limitPoint(p: HospitalPreset): Pt {
  return [p.a, quotient(p)(p.a + NEAR)];
}

export function hospitalReadout(p: HospitalPreset): string {
  const q = quotient(p);
  const dq = derivativeQuotient(p);
  const row = (fn: Fn) => HOSPITAL_STEPS.map((h) => `<td>${f(fn(p.a + h), 5)}</td>`).join('');
  return (
    `<p>f(${f(p.a)}) = ${f(p.f(p.a), 3)}, g(${f(p.a)}) = ${f(p.g(p.a), 3)}: Typ „0/0“, unbestimmt.</p>` +
    `<p>Ableiten: f′(x) = ${p.dfs}, g′(x) = ${p.dgs}</p>` +
    '<div class="scrollx"><table class="grid">' +
    `<tr><th>x = a + h</th>${HOSPITAL_STEPS.map((h) => `<th>h = ${f(h, 3)}</th>`).join('')}</tr>` +
    `<tr><th class="c-ink">f/g</th>${row(q)}</tr>` +
    `<tr><th class="c-red">f′/g′</th>${row(dq)}</tr>` +
    '</table></div>' +
    `<p class="big c-green">lim ${p.fs} / (${p.gs}) = ${p.lim}</p>`
  );
}
