// The formula language of the function fields: a tokenizer and a recursive-descent compiler
// that builds a tree of small closures once per edit (never eval or Function), so the thousands
// of evaluations per redraw do not re-parse the text. Errors are short German sentences.
// Evaluation gives exactly the values of the plain operations in the formula's order; the tree
// only avoids work: constants folded, arguments read in place, squares multiplied, and costly
// parts in one variable remembered.

export type Token = { t: 'num'; v: number } | { t: 'id'; v: string } | { t: 'op'; v: string };

export type CompiledFormula = (...args: number[]) => number;

export class FormulaError extends Error {}

const quote = (text: string) => `„${text}“`;

export const formulaFunctions: Readonly<Record<string, (x: number) => number>> = {
  sin: Math.sin,
  cos: Math.cos,
  tan: Math.tan,
  cot: (x) => 1 / Math.tan(x),
  arcsin: Math.asin,
  asin: Math.asin,
  arccos: Math.acos,
  acos: Math.acos,
  arctan: Math.atan,
  atan: Math.atan,
  sinh: Math.sinh,
  cosh: Math.cosh,
  tanh: Math.tanh,
  exp: Math.exp,
  ln: Math.log,
  log: Math.log,
  lg: Math.log10,
  sqrt: Math.sqrt,
  wurzel: Math.sqrt,
  abs: Math.abs,
  sgn: Math.sign,
  floor: Math.floor,
  ceil: Math.ceil,
};

export const formulaConstants: Readonly<Record<string, number>> = {
  pi: Math.PI,
  π: Math.PI,
  e: Math.E,
};

/**
 * How deeply brackets, signs, powers and function calls may nest. Far beyond any formula a
 * student types, and far below the depth at which building or evaluating the tree would
 * overflow the stack.
 */
export const MAX_NESTING = 200;

export function tokenizeFormula(text: string): Token[] {
  const src = text
    .replace(/\u2212/g, '-')
    .replace(/[\u00B7\u00D7]/g, '*')
    .replace(/²/g, '^2')
    .replace(/³/g, '^3');
  const tokens: Token[] = [];
  let i = 0;
  while (i < src.length) {
    const ch = src[i];
    if (/\s/.test(ch)) {
      i++;
      continue;
    }
    const num = /^(?:\d+(?:[.,]\d*)?|[.,]\d+)/.exec(src.slice(i));
    if (num) {
      tokens.push({ t: 'num', v: Number(num[0].replace(',', '.')) });
      i += num[0].length;
      continue;
    }
    const name = /^[a-zA-Zπ]+/.exec(src.slice(i));
    if (name) {
      tokens.push({ t: 'id', v: name[0].toLowerCase() });
      i += name[0].length;
      continue;
    }
    if ('+-*/^()'.includes(ch)) {
      tokens.push({ t: 'op', v: ch });
      i++;
      continue;
    }
    // a whole code point, so an emoji or a surrogate pair is quoted intact
    const cp = String.fromCodePoint(src.codePointAt(i)!);
    throw new FormulaError(`Unbekanntes Zeichen ${quote(cp)}`);
  }
  return tokens;
}

/** A node of the compiled tree: evaluates with the argument list. */
type Node = (args: readonly number[]) => number;

/** Which variables a part of the formula depends on: one variable's index, or one of these. */
const SEVERAL = -1;
const NONE = -2;

/**
 * What the compiler knows of a part of the formula: a constant (worked out once, while
 * compiling), one argument, or a closure. A parent reads constants and arguments in its own
 * closure instead of calling one for each: a call of another closure is what evaluation costs
 * most, apart from powers and functions. `costly` marks a part that calls one of those.
 */
type Expr =
  | { kind: 'const'; value: number }
  | { kind: 'arg'; index: number }
  | { kind: 'node'; node: Node; uses: number; costly: boolean };

const constant = (value: number): Expr => ({ kind: 'const', value });
const closure = (node: Node, uses: number, costly: boolean): Expr => ({
  kind: 'node',
  node,
  uses,
  costly,
});

function toNode(e: Expr): Node {
  if (e.kind === 'node') return e.node;
  if (e.kind === 'arg') {
    const i = e.index;
    return (v) => v[i];
  }
  const c = e.value;
  return () => c;
}

const usesOf = (e: Expr) => (e.kind === 'arg' ? e.index : e.kind === 'node' ? e.uses : NONE);

const joint = (u: number, w: number) => (u === NONE || u === w ? w : w === NONE ? u : SEVERAL);

const costlyPart = (e: Expr) => e.kind === 'node' && e.costly;

/** Slots of a remembered part's table: more than a heat map or a zero-line lattice has columns. */
const SLOTS = 512;

/**
 * A costly part that depends on one variable only remembers the values it computed, in a small
 * table indexed by its argument: over a heat map the x part repeats in every row and the y part
 * along a row, and a difference stencil repeats each coordinate. A value is reused only for
 * exactly the same argument (+0 and −0 count as different, as 1/x tells them apart; NaN is
 * never reused), so it is the very value the part would compute again.
 */
function remembered(node: Node, index: number): Node {
  const keys = new Float64Array(SLOTS).fill(NaN);
  const values = new Float64Array(SLOTS);
  return (v) => {
    const a = v[index];
    // the argument in steps of 2⁻¹⁶, spread over the slots (Fibonacci hashing)
    const slot = Math.imul((a * 65536) | 0, 0x9e3779b1) >>> 23;
    const key = keys[slot];
    if (key === a && (a !== 0 || 1 / a === 1 / key)) return values[slot];
    const value = node(v);
    keys[slot] = a;
    values[slot] = value;
    return value;
  };
}

/** The part as an operand of a closure over several variables: remembered where that pays. */
function operand(e: Expr, uses: number): Expr {
  if (uses !== SEVERAL || e.kind !== 'node' || e.uses === SEVERAL || !e.costly) return e;
  return closure(remembered(e.node, e.uses), e.uses, true);
}

type Op = '+' | '-' | '*' | '/';

const apply = (op: Op, a: number, b: number) =>
  op === '+' ? a + b : op === '-' ? a - b : op === '*' ? a * b : a / b;

/** One closure per shape of the operands: n a closure, i an argument, k a constant. */
interface Shapes {
  nn: (f: Node, g: Node) => Node;
  nk: (f: Node, k: number) => Node;
  kn: (k: number, g: Node) => Node;
  ni: (f: Node, j: number) => Node;
  in: (i: number, g: Node) => Node;
  ii: (i: number, j: number) => Node;
  ik: (i: number, k: number) => Node;
  ki: (k: number, j: number) => Node;
}

const shapes: Record<Op, Shapes> = {
  '+': {
    nn: (f, g) => (v) => f(v) + g(v),
    nk: (f, k) => (v) => f(v) + k,
    kn: (k, g) => (v) => k + g(v),
    ni: (f, j) => (v) => f(v) + v[j],
    in: (i, g) => (v) => v[i] + g(v),
    ii: (i, j) => (v) => v[i] + v[j],
    ik: (i, k) => (v) => v[i] + k,
    ki: (k, j) => (v) => k + v[j],
  },
  '-': {
    nn: (f, g) => (v) => f(v) - g(v),
    nk: (f, k) => (v) => f(v) - k,
    kn: (k, g) => (v) => k - g(v),
    ni: (f, j) => (v) => f(v) - v[j],
    in: (i, g) => (v) => v[i] - g(v),
    ii: (i, j) => (v) => v[i] - v[j],
    ik: (i, k) => (v) => v[i] - k,
    ki: (k, j) => (v) => k - v[j],
  },
  '*': {
    nn: (f, g) => (v) => f(v) * g(v),
    nk: (f, k) => (v) => f(v) * k,
    kn: (k, g) => (v) => k * g(v),
    ni: (f, j) => (v) => f(v) * v[j],
    in: (i, g) => (v) => v[i] * g(v),
    ii: (i, j) => (v) => v[i] * v[j],
    ik: (i, k) => (v) => v[i] * k,
    ki: (k, j) => (v) => k * v[j],
  },
  '/': {
    nn: (f, g) => (v) => f(v) / g(v),
    nk: (f, k) => (v) => f(v) / k,
    kn: (k, g) => (v) => k / g(v),
    ni: (f, j) => (v) => f(v) / v[j],
    in: (i, g) => (v) => v[i] / g(v),
    ii: (i, j) => (v) => v[i] / v[j],
    ik: (i, k) => (v) => v[i] / k,
    ki: (k, j) => (v) => k / v[j],
  },
};

function shaped(s: Shapes, a: Expr, b: Expr): Node {
  if (a.kind === 'node') {
    if (b.kind === 'const') return s.nk(a.node, b.value);
    return b.kind === 'arg' ? s.ni(a.node, b.index) : s.nn(a.node, b.node);
  }
  if (a.kind === 'arg') {
    if (b.kind === 'const') return s.ik(a.index, b.value);
    return b.kind === 'arg' ? s.ii(a.index, b.index) : s.in(a.index, b.node);
  }
  // a constant with a constant was folded
  return b.kind === 'arg' ? s.ki(a.value, b.index) : s.kn(a.value, toNode(b));
}

/** a op b; two constants are folded into one, with the very operation evaluation would do. */
function binary(op: Op, a: Expr, b: Expr): Expr {
  if (a.kind === 'const' && b.kind === 'const') return constant(apply(op, a.value, b.value));
  const uses = joint(usesOf(a), usesOf(b));
  const node = shaped(shapes[op], operand(a, uses), operand(b, uses));
  return closure(node, uses, costlyPart(a) || costlyPart(b));
}

/**
 * base ^ exponent. A square is one multiplication: Math.pow(t, 2) is t·t to the last bit (the
 * table test checks it). Other powers stay Math.pow, whose results a product of factors would
 * not match.
 */
function power(base: Expr, exponent: Expr): Expr {
  if (base.kind === 'const' && exponent.kind === 'const')
    return constant(Math.pow(base.value, exponent.value));
  const uses = joint(usesOf(base), usesOf(exponent));
  const b = operand(base, uses);
  const e = operand(exponent, uses);
  if (e.kind === 'const' && e.value === 2) {
    if (b.kind === 'arg') {
      const i = b.index;
      return closure((v) => v[i] * v[i], uses, false);
    }
    const f = toNode(b);
    const square: Node = (v) => {
      const t = f(v);
      return t * t;
    };
    return closure(square, uses, costlyPart(b));
  }
  let node: Node;
  if (e.kind === 'const') {
    const k = e.value;
    if (b.kind === 'arg') {
      const i = b.index;
      node = (v) => Math.pow(v[i], k);
    } else {
      const f = toNode(b);
      node = (v) => Math.pow(f(v), k);
    }
  } else if (b.kind === 'const') {
    const k = b.value;
    const g = toNode(e);
    node = (v) => Math.pow(k, g(v));
  } else {
    const f = toNode(b);
    const g = toNode(e);
    node = (v) => Math.pow(f(v), g(v));
  }
  return closure(node, uses, true);
}

function negated(e: Expr): Expr {
  if (e.kind === 'const') return constant(-e.value);
  if (e.kind === 'arg') {
    const i = e.index;
    return closure((v) => -v[i], i, false);
  }
  const f = e.node;
  return closure((v) => -f(v), e.uses, e.costly);
}

function called(fn: (x: number) => number, e: Expr): Expr {
  if (e.kind === 'const') return constant(fn(e.value));
  if (e.kind === 'arg') {
    const i = e.index;
    return closure((v) => fn(v[i]), i, true);
  }
  const f = e.node;
  return closure((v) => fn(f(v)), e.uses, true);
}

type Piece = { kind: 'fn'; name: string } | { kind: 'value'; expr: Expr };

/** Splits a letter run greedily from the left into function, constant and variable names. */
function splitRun(run: string, vars: readonly string[]): { name: string; piece: Piece }[] {
  const candidates: { name: string; piece: Piece }[] = [
    ...Object.keys(formulaFunctions).map((name) => ({
      name,
      piece: { kind: 'fn', name } as Piece,
    })),
    ...Object.entries(formulaConstants).map(([name, v]) => ({
      name,
      piece: { kind: 'value', expr: constant(v) } as Piece,
    })),
    ...vars.map((name, index) => ({
      name,
      piece: { kind: 'value', expr: { kind: 'arg', index } } as Piece,
    })),
  ];
  // longest first; the stable sort keeps functions, then constants, then variables among equals
  candidates.sort((a, b) => b.name.length - a.name.length);
  const pieces: { name: string; piece: Piece }[] = [];
  let rest = run;
  while (rest.length > 0) {
    const found = candidates.find((c) => c.name.length > 0 && rest.startsWith(c.name));
    if (!found) throw new FormulaError(`Unbekannter Name ${quote(rest)}`);
    pieces.push(found);
    rest = rest.slice(found.name.length);
  }
  return pieces;
}

/** Chains up to this length become nested binary nodes, which the JIT handles best. */
const SHORT_CHAIN = 8;

/**
 * A left-associative chain first op₁ n₁ op₂ n₂ …, its leading constants folded. Long chains
 * (x+x+…+x) become one node that loops, so the tree stays shallow however long the formula is.
 */
function chain(first: Expr, rest: readonly [Op, Expr][]): Expr {
  let acc = first;
  let k = 0;
  for (; k < rest.length && (acc.kind === 'const' || rest.length - k <= SHORT_CHAIN); k++)
    acc = binary(rest[k][0], acc, rest[k][1]);
  if (k === rest.length) return acc;
  const exprs = [acc, ...rest.slice(k).map((r) => r[1])];
  const ops = rest.slice(k).map((r) => r[0]);
  const uses = exprs.map(usesOf).reduce(joint);
  const nodes = exprs.map((e) => toNode(operand(e, uses)));
  const loop: Node = (v) => {
    let total = nodes[0](v);
    for (let i = 1; i < nodes.length; i++) total = apply(ops[i - 1], total, nodes[i](v));
    return total;
  };
  return closure(loop, uses, exprs.some(costlyPart));
}

class Compiler {
  private pos = 0;
  private depth = 0;

  constructor(
    private readonly tokens: Token[],
    private readonly vars: readonly string[],
  ) {}

  compile(): Node {
    if (this.tokens.length === 0) throw new FormulaError('Bitte eine Formel eingeben');
    const expr = this.sum();
    const left = this.peek();
    if (left) throw new FormulaError(`Unerwartetes ${quote(String(left.v))}`);
    return toNode(expr);
  }

  private peek(): Token | undefined {
    return this.tokens[this.pos];
  }

  private isOp(v: string): boolean {
    const t = this.peek();
    return t !== undefined && t.t === 'op' && t.v === v;
  }

  /** Guards one level of real nesting; long flat sums and products do not count. */
  private nest<T>(build: () => T): T {
    if (++this.depth > MAX_NESTING) throw new FormulaError('Formel ist zu tief verschachtelt');
    try {
      return build();
    } finally {
      this.depth--;
    }
  }

  private sum(): Expr {
    const first = this.product();
    const rest: [Op, Expr][] = [];
    while (this.isOp('+') || this.isOp('-')) {
      const op = this.tokens[this.pos++].v as Op;
      rest.push([op, this.product()]);
    }
    return chain(first, rest);
  }

  private product(): Expr {
    const first = this.signed();
    const rest: [Op, Expr][] = [];
    for (;;) {
      const t = this.peek();
      if (t && t.t === 'op' && (t.v === '*' || t.v === '/')) {
        this.pos++;
        rest.push([t.v, this.signed()]);
      } else if (t && (t.t === 'num' || t.t === 'id' || (t.t === 'op' && t.v === '('))) {
        rest.push(['*', this.power()]); // implicit multiplication: 2x, 2 sin(x), (x+1)(x-1)
      } else break;
    }
    return chain(first, rest);
  }

  private signed(): Expr {
    if (this.isOp('-')) {
      this.pos++;
      return negated(this.nest(() => this.signed()));
    }
    if (this.isOp('+')) {
      this.pos++;
      return this.nest(() => this.signed());
    }
    return this.power();
  }

  /** A primary with an optional exponent; after a name run the exponent binds to its last piece. */
  private power(): Expr {
    const { prefix, last } = this.primary();
    let base = last;
    if (this.isOp('^')) {
      this.pos++;
      base = power(
        base,
        this.nest(() => this.signed()),
      );
    }
    return chain(
      prefix[0] ?? base,
      prefix.length > 0 ? [...prefix.slice(1), base].map((e) => ['*', e] as [Op, Expr]) : [],
    );
  }

  private primary(): { prefix: Expr[]; last: Expr } {
    const t = this.peek();
    if (!t) throw new FormulaError('Formel endet unerwartet');
    if (t.t === 'num') {
      this.pos++;
      return { prefix: [], last: constant(t.v) };
    }
    if (t.t === 'op') {
      if (t.v !== '(') throw new FormulaError(`Unerwartetes ${quote(t.v)}`);
      this.pos++;
      const inner = this.nest(() => this.sum());
      if (!this.isOp(')')) throw new FormulaError('Schließende Klammer fehlt');
      this.pos++;
      return { prefix: [], last: inner };
    }
    this.pos++;
    const pieces = splitRun(t.v, this.vars);
    const exprs: Expr[] = [];
    pieces.forEach(({ name, piece }, i) => {
      if (piece.kind === 'value') {
        exprs.push(piece.expr);
        return;
      }
      if (i !== pieces.length - 1) throw new FormulaError(`Nach ${name} fehlt eine Klammer`);
      exprs.push(this.call(formulaFunctions[name]));
    });
    return { prefix: exprs.slice(0, -1), last: exprs[exprs.length - 1] };
  }

  /** A function's argument: a bracketed expression, or else the following power (sin 2x = sin(2)·x). */
  private call(fn: (x: number) => number): Expr {
    const arg = this.nest(() => {
      if (!this.isOp('(')) return this.power();
      this.pos++;
      const inner = this.sum();
      if (!this.isOp(')')) throw new FormulaError('Schließende Klammer fehlt');
      this.pos++;
      return inner;
    });
    return called(fn, arg);
  }
}

/** Compiles a formula text into a function of the given variables, in their order. */
export function compileFormula(text: string, vars: readonly string[] = ['x']): CompiledFormula {
  const root = new Compiler(tokenizeFormula(text), vars).compile();
  // One argument buffer per formula instead of an array per call: an evaluation never calls
  // its own formula again, so the buffer cannot be overwritten while it is read.
  const buf: number[] = vars.map(() => 0);
  if (vars.length === 1) {
    return (x: number) => {
      buf[0] = x;
      return root(buf);
    };
  }
  if (vars.length === 2) {
    return (x: number, y: number) => {
      buf[0] = x;
      buf[1] = y;
      return root(buf);
    };
  }
  return (...args: number[]) => root(args);
}
