// The formula language of the function fields: a tokenizer and a recursive-descent compiler
// that builds a tree of small closures once per edit (never eval or Function), so the thousands
// of evaluations per redraw do not re-parse the text. Errors are short German sentences.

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

type Piece = { kind: 'fn'; name: string } | { kind: 'value'; node: Node };

const constant =
  (v: number): Node =>
  () =>
    v;

/** Splits a letter run greedily from the left into function, constant and variable names. */
function splitRun(run: string, vars: readonly string[]): { name: string; piece: Piece }[] {
  const candidates: { name: string; piece: Piece }[] = [
    ...Object.keys(formulaFunctions).map((name) => ({
      name,
      piece: { kind: 'fn', name } as Piece,
    })),
    ...Object.entries(formulaConstants).map(([name, v]) => ({
      name,
      piece: { kind: 'value', node: constant(v) } as Piece,
    })),
    ...vars.map((name, index) => ({
      name,
      piece: { kind: 'value', node: (args: readonly number[]) => args[index] } as Piece,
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

type Op = '+' | '-' | '*' | '/';

const binary: Record<Op, (a: Node, b: Node) => Node> = {
  '+': (a, b) => (v) => a(v) + b(v),
  '-': (a, b) => (v) => a(v) - b(v),
  '*': (a, b) => (v) => a(v) * b(v),
  '/': (a, b) => (v) => a(v) / b(v),
};

/** Chains up to this length become nested binary nodes, which the JIT handles best. */
const SHORT_CHAIN = 8;

/**
 * A left-associative chain first op₁ n₁ op₂ n₂ …. Long chains (1+1+…+1) become one node that
 * loops, so the tree stays shallow however long the formula is.
 */
function chain(first: Node, rest: readonly [Op, Node][]): Node {
  if (rest.length <= SHORT_CHAIN)
    return rest.reduce((acc, [op, node]) => binary[op](acc, node), first);
  const nodes = rest.map((r) => r[1]);
  const ops = rest.map((r) => r[0]);
  return (v) => {
    let acc = first(v);
    for (let i = 0; i < nodes.length; i++) {
      const x = nodes[i](v);
      const op = ops[i];
      acc = op === '+' ? acc + x : op === '-' ? acc - x : op === '*' ? acc * x : acc / x;
    }
    return acc;
  };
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
    const node = this.sum();
    const left = this.peek();
    if (left) throw new FormulaError(`Unerwartetes ${quote(String(left.v))}`);
    return node;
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

  private sum(): Node {
    const first = this.product();
    const rest: [Op, Node][] = [];
    while (this.isOp('+') || this.isOp('-')) {
      const op = this.tokens[this.pos++].v as Op;
      rest.push([op, this.product()]);
    }
    return chain(first, rest);
  }

  private product(): Node {
    const first = this.signed();
    const rest: [Op, Node][] = [];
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

  private signed(): Node {
    if (this.isOp('-')) {
      this.pos++;
      const inner = this.nest(() => this.signed());
      return (args) => -inner(args);
    }
    if (this.isOp('+')) {
      this.pos++;
      return this.nest(() => this.signed());
    }
    return this.power();
  }

  /** A primary with an optional exponent; after a name run the exponent binds to its last piece. */
  private power(): Node {
    const { prefix, last } = this.primary();
    let base = last;
    if (this.isOp('^')) {
      this.pos++;
      const exponent = this.nest(() => this.signed());
      const b = base;
      base = (args) => Math.pow(b(args), exponent(args));
    }
    return chain(
      prefix[0] ?? base,
      prefix.length > 0 ? [...prefix.slice(1), base].map((n) => ['*', n] as [Op, Node]) : [],
    );
  }

  private primary(): { prefix: Node[]; last: Node } {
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
    const nodes: Node[] = [];
    pieces.forEach(({ name, piece }, i) => {
      if (piece.kind === 'value') {
        nodes.push(piece.node);
        return;
      }
      if (i !== pieces.length - 1) throw new FormulaError(`Nach ${name} fehlt eine Klammer`);
      nodes.push(this.call(formulaFunctions[name]));
    });
    return { prefix: nodes.slice(0, -1), last: nodes[nodes.length - 1] };
  }

  /** A function's argument: a bracketed expression, or else the following power (sin 2x = sin(2)·x). */
  private call(fn: (x: number) => number): Node {
    const arg = this.nest(() => {
      if (!this.isOp('(')) return this.power();
      this.pos++;
      const inner = this.sum();
      if (!this.isOp(')')) throw new FormulaError('Schließende Klammer fehlt');
      this.pos++;
      return inner;
    });
    return (args) => fn(arg(args));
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
