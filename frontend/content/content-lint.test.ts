// Authoring rules of the course texts. The chapter page, the formula sheet and the search take
// these texts apart, so every rule here protects one of them. Tests are grouped per chapter, so
// `npx vitest run frontend/content/content-lint.test.ts -t kap5` checks one chapter alone.
import { describe, expect, it } from 'vitest';
import { merkeOf } from '$lib/cards/formula-sheet';
import { courseChapters } from './course';
import { typicalMistakes } from './typical-mistakes';
import type { Chapter, Topic } from './types';

type Kind = 'lead' | 'explain' | 'mistake';
interface Text {
  label: string;
  kind: Kind;
  topic?: Topic;
  source: string;
}

function chapterTexts(chapter: Chapter): Text[] {
  const texts: Text[] = [{ label: `${chapter.id} lead`, kind: 'lead', source: chapter.lead }];
  for (const topic of chapter.topics) {
    texts.push({ label: `${topic.id} explain`, kind: 'explain', topic, source: topic.explain });
    (typicalMistakes[topic.id] ?? []).forEach((source, i) =>
      texts.push({ label: `${topic.id} mistake ${i + 1}`, kind: 'mistake', topic, source }),
    );
  }
  return texts;
}

/** Runs `check` over texts and collects "label: problem" lines, so one failure lists them all. */
function violations(texts: Text[], check: (text: Text) => string[]): string[] {
  return texts.flatMap((text) => check(text).map((problem) => `${text.label}: ${problem}`));
}

// --- TeX ---------------------------------------------------------------------------------

const CONTROL_WORDS = new Set(
  (
    'Big Delta Leftrightarrow Phi Rightarrow alpha approx arccos arcsin arctan arg bar begin beta big cap cdot ' +
    'cdots chi circ cos cosh cot cup ddot deg delta det dfrac dim dot dots emptyset end exists exp forall frac ' +
    'gamma ge gt hat iiint iint in inf infty int kappa lambda langle lceil le left lfloor lim ln log lt mathbb ' +
    'mathbf mathrel mathrm max mid min mp mu nabla ne neq not notin oint operatorname overline parallel partial ' +
    'pi pm prod psi qquad quad rangle rceil rfloor rho right setminus sigma sin sinh sqrt subset subseteq sum sup ' +
    'tan tanh text tfrac times to top varepsilon varphi xi'
  ).split(' '),
);
const CONTROL_SYMBOLS = new Set([',', ' ', '{', '}', '|', '\\']);
const DISPLAY_TOPICS = new Set([
  'newtoninterpolation',
  'hauptsatz',
  'integrationsmethoden',
  'uneigentlich',
]);

interface Formula {
  display: boolean;
  tex: string;
}

/** Splits a text into its formulas; reports unbalanced or nested delimiters. */
function formulas(source: string): { found: Formula[]; problems: string[] } {
  const found: Formula[] = [];
  const problems: string[] = [];
  const delimiter = /\\([()[\]])/g;
  let open: { display: boolean; at: number } | null = null;
  for (const m of source.matchAll(delimiter)) {
    // "\\(" is a row break followed by a bracket, not a delimiter.
    const before = source.slice(0, m.index).match(/\\*$/)![0].length;
    if (before % 2 === 1) continue;
    const sign = m[1];
    const opening = sign === '(' || sign === '[';
    const display = sign === '[' || sign === ']';
    if (opening) {
      if (open) problems.push(`delimiter "\\${sign}" inside a formula at ${m.index}`);
      open = { display, at: m.index + 2 };
    } else if (!open || open.display !== display) {
      problems.push(`unmatched "\\${sign}" at ${m.index}`);
      open = null;
    } else {
      found.push({ display, tex: source.slice(open.at, m.index) });
      open = null;
    }
  }
  if (open) problems.push(`formula opened at ${open.at - 2} is never closed`);
  return { found, problems };
}

/** The text with every formula cut out, for rules on the markup around them. */
function withoutTex(source: string): string {
  return source.replace(/\\\([\s\S]*?\\\)|\\\[[\s\S]*?\\\]/g, ' ');
}

// --- HTML --------------------------------------------------------------------------------

interface Element {
  name: string;
  attrs: Record<string, string>;
  children: Node[];
  /** Offset of "<" of the opening tag in the source. */
  start: number;
}
type Node = Element | { text: string; start: number };

const ALLOWED_ELEMENTS = new Set(['p', 'h4', 'ul', 'li', 'b', 'mark', 'span', 'div', 'code', 'a']);
const ALLOWED_CLASSES: Record<string, string[]> = {
  span: ['c-ink', 'c-red', 'c-green', 'tag'],
  div: ['merke'],
  ul: ['try'],
};

/** A strict parser for the small HTML subset of the course: every tag closed, no stray "<" or ">". */
function parse(html: string): { nodes: Node[]; problems: string[] } {
  const problems: string[] = [];
  const root: Element = { name: '#root', attrs: {}, children: [], start: 0 };
  const stack: Element[] = [root];
  const tag = /<(\/?)([a-z0-9]+)((?:\s+[a-z-]+="[^"<>]*")*)\s*>/g;
  let at = 0;
  const addText = (end: number) => {
    if (end <= at) return;
    const text = html.slice(at, end);
    if (/[<>]/.test(text))
      problems.push(`bare "<" or ">" near ${JSON.stringify(text.slice(0, 40))}`);
    stack.at(-1)!.children.push({ text, start: at });
  };
  for (const m of html.matchAll(tag)) {
    addText(m.index);
    at = m.index + m[0].length;
    const [, closing, name, attrText] = m;
    if (closing) {
      const top = stack.at(-1)!;
      if (top.name !== name) problems.push(`"</${name}>" closes "<${top.name}>"`);
      else stack.pop();
      continue;
    }
    const attrs: Record<string, string> = {};
    for (const a of attrText.matchAll(/([a-z-]+)="([^"]*)"/g)) attrs[a[1]] = a[2];
    const element: Element = { name, attrs, children: [], start: m.index };
    stack.at(-1)!.children.push(element);
    stack.push(element);
  }
  addText(html.length);
  for (const left of stack.slice(1)) problems.push(`"<${left.name}>" is never closed`);
  return { nodes: root.children, problems };
}

function elements(nodes: Node[]): Element[] {
  return nodes.flatMap((n) => ('name' in n ? [n, ...elements(n.children)] : []));
}

function textOf(node: Node): string {
  return 'name' in node ? node.children.map(textOf).join('') : node.text;
}

const isElement = (n: Node): n is Element => 'name' in n;
const isBlank = (n: Node) => !isElement(n) && n.text.trim() === '';

/** Markup is parsed with formulas blanked out, so TeX can never be mistaken for a tag. */
function markup(text: Text) {
  return parse(withoutTex(text.source));
}

const MERKE_OPENING = '<div class="merke"><span class="tag">Merke</span>\n';

// --- Expected values ---------------------------------------------------------------------

const SEEN_TOPICS = new Set(['mengen', 'intervalle', 'summen', 'eigenwerte', 'folgen']);
const MARKED_LEADS = new Set(['kap3', 'kap5', 'kap6', 'kap7', 'kap8']);
const TEX_LEADS = new Set(['kap3', 'kap8']);
const LINK = '<a href="/visualisierungen/kap3#ausgleich">Kapitel 3</a>';
const CODE_EXAMPLES: Record<string, string[]> = {
  ableitungsfunktion: ['x^2 sin(x)'],
  extremwerte: ['x^3 - 3x', 'x^4'],
  newton: ['x^3 - 2x + 2'],
};
const ONE_MISTAKE = [
  'interpolation',
  'hyperbolisch',
  'mittelwertsatz',
  'schwerpunkt',
  'tangentialebene',
  'ausgleich2',
];
const THREE_MISTAKES = [
  'mengen',
  'abstand',
  'summen',
  'skalarprodukt',
  'kreuzprodukt',
  'komplex',
  'matmul',
  'gauss',
  'eigenwerte',
  'einheitskreis',
  'explog',
  'ableitungsfunktion',
  'extremwerte',
  'lhospital',
  'taylor',
  'integrationsmethoden',
];
function expectedMistakeCount(id: string): number {
  if (id === 'determinante') return 4;
  if (ONE_MISTAKE.includes(id)) return 1;
  if (THREE_MISTAKES.includes(id)) return 3;
  return 2;
}

const MENGEN = [
  String.raw`<p>Eine Menge ist ein „Sack“ mit Elementen. Reihenfolge und doppelte Einträge spielen keine Rolle: \(\{2,4,6,8\}=\{2,6,8,4\}\).</p>`,
  String.raw`<h4>Was du siehst</h4>`,
  String.raw`<ul>`,
  String.raw`  <li>Der <span class="c-ink">blaue Kreis</span> ist A, der <span class="c-red">rote</span> ist B. Jede Zahl steht in dem Bereich, in den sie gehört.</li>`,
  String.raw`  <li>Der <mark>gelb markierte</mark> Bereich ist das Ergebnis der gewählten Operation.</li>`,
  String.raw`</ul>`,
  String.raw`<h4>Probier's aus</h4>`,
  String.raw`<ul class="try">`,
  String.raw`  <li>Wähle „disjunkt“: Die Schnittmenge ist leer, das Ergebnis ist \(\emptyset\).</li>`,
  String.raw`  <li>Beim Beispiel 1.1.2 ist der Bereich „nur A“ leer. Genau das bedeutet \(A\subseteq B\).</li>`,
  String.raw`  <li>Schalte auf \(A\times B\): Es entstehen Paare, keine Zahlen. Darum gilt \(|A\times B|=|A|\cdot|B|\).</li>`,
  String.raw`</ul>`,
  String.raw`<div class="merke"><span class="tag">Merke</span>`,
  String.raw`  <p>\(A\cap B\): in A <b>und</b> in B &nbsp;·&nbsp; \(A\cup B\): in A <b>oder</b> in B &nbsp;·&nbsp; \(A\setminus B\): in A, <b>nicht</b> in B</p>`,
  String.raw`  <p>disjunkt \(\Leftrightarrow A\cap B=\emptyset\) &nbsp;·&nbsp; \(A=B\Leftrightarrow A\subseteq B\) und \(B\subseteq A\)</p>`,
  String.raw`</div>`,
];

// --- Rules per chapter -------------------------------------------------------------------

describe.each(courseChapters.map((chapter) => [chapter.id, chapter] as const))(
  '%s',
  (_id, chapter) => {
    const texts = chapterTexts(chapter);
    const explanations = texts.filter((t) => t.kind === 'explain');

    it('holds no TODO placeholder', () => {
      expect(violations(texts, (t) => (/TODO/.test(t.source) ? ['still TODO'] : []))).toEqual([]);
    });

    it('uses only the allowed elements: inline ones in leads, only b in mistakes', () => {
      const allowed: Record<Kind, Set<string>> = {
        explain: ALLOWED_ELEMENTS,
        lead: new Set(['mark']),
        mistake: new Set(['b']),
      };
      const found = violations(texts, (t) => {
        const { nodes, problems } = markup(t);
        const wrong = elements(nodes).filter((e) => !allowed[t.kind].has(e.name));
        return [...problems, ...wrong.map((e) => `element <${e.name}>`)];
      });
      expect(found).toEqual([]);
    });

    it('uses only class attributes from the allowed set and no href outside the one link', () => {
      const found = violations(texts, (t) =>
        elements(markup(t).nodes).flatMap((e) =>
          Object.entries(e.attrs).flatMap(([attr, value]) => {
            if (attr === 'href')
              return e.name === 'a' && t.topic?.id === 'ausgleich2' ? [] : [`href on <${e.name}>`];
            if (attr !== 'class') return [`attribute ${attr} on <${e.name}>`];
            return (ALLOWED_CLASSES[e.name] ?? []).includes(value)
              ? []
              : [`class "${value}" on <${e.name}>`];
          }),
        ),
      );
      expect(found).toEqual([]);
    });

    it('uses only &nbsp; &lt; &gt; as character references, and none in mistakes', () => {
      const found = violations(texts, (t) => {
        // Inside TeX "&" separates matrix entries; a reference there would reach MathJax as text.
        const refs = withoutTex(t.source).match(/&[#a-zA-Z0-9]*;?/g) ?? [];
        const inTex = formulas(t.source).found.flatMap(
          (f) => f.tex.match(/&[#a-zA-Z0-9]+;/g) ?? [],
        );
        const allowed = t.kind === 'mistake' ? [] : ['&nbsp;', '&lt;', '&gt;'];
        return [
          ...refs.filter((r) => !allowed.includes(r)).map((r) => `reference ${r}`),
          ...inTex.map((r) => `reference ${r} inside TeX`),
        ];
      });
      expect(found).toEqual([]);
    });

    it('balances \\( \\) and \\[ \\], displays formulas only where allowed, never uses $', () => {
      const found = violations(texts, (t) => {
        const { found: list, problems } = formulas(t.source);
        const out = [...problems];
        if (t.source.includes('$')) out.push('dollar sign');
        const displays = list.filter((f) => f.display).length;
        const mayDisplay = t.kind === 'explain' && DISPLAY_TOPICS.has(t.topic!.id);
        if (displays && !mayDisplay) out.push(`${displays} displayed formula(s)`);
        if (t.kind === 'lead' && list.length && !TEX_LEADS.has(chapter.id))
          out.push('TeX in a lead without formulas');
        return out;
      });
      expect(found).toEqual([]);
    });

    it('puts every displayed formula alone into its paragraph', () => {
      const found = violations(explanations, (t) =>
        t.source
          .split('\n')
          .filter((line) => line.includes('\\['))
          .filter(
            (line) =>
              !/^\s*<p>\\\[[\s\S]*\\\]<\/p>$/.test(line) || (line.match(/\\\[/g) ?? []).length > 1,
          )
          .map((line) => `display not alone: ${line.trim().slice(0, 60)}`),
      );
      expect(found).toEqual([]);
    });

    it('writes no bare < or > inside TeX', () => {
      const found = violations(texts, (t) =>
        formulas(t.source)
          .found.filter((f) => /[<>]/.test(f.tex))
          .map((f) => `bare comparison in ${f.tex}`),
      );
      expect(found).toEqual([]);
    });

    it('uses only the supported control words and symbols', () => {
      const found = violations(texts, (t) =>
        formulas(t.source).found.flatMap((f) =>
          [...f.tex.matchAll(/\\([a-zA-Z]+|[^a-zA-Z])/g)]
            .filter(([, word]) => !(CONTROL_WORDS.has(word) || CONTROL_SYMBOLS.has(word)))
            .map(([all]) => `unsupported ${all}`),
        ),
      );
      // Backslashes outside formulas would reach the page as stray characters.
      const stray = violations(texts, (t) =>
        withoutTex(t.source).includes('\\') ? ['backslash outside TeX'] : [],
      );
      expect([...found, ...stray]).toEqual([]);
    });

    it('has leads of one or two sentences with one mark where the chapter highlights a phrase', () => {
      const lead = texts[0];
      const out: string[] = [];
      const marks = (lead.source.match(/<mark>/g) ?? []).length;
      if (marks !== (MARKED_LEADS.has(chapter.id) ? 1 : 0)) out.push(`${marks} <mark>`);
      const plain = withoutTex(lead.source).replace(/<[^>]*>/g, '');
      if (plain.length < 100 || lead.source.length > 260) out.push(`length ${lead.source.length}`);
      if (/\n/.test(lead.source)) out.push('line break');
      expect(out).toEqual([]);
    });

    it('writes mistakes of one or two short sentences', () => {
      const found = violations(
        texts.filter((t) => t.kind === 'mistake'),
        (t) =>
          t.source.length < 25 || t.source.length > 200 || /\n/.test(t.source)
            ? [`length ${t.source.length}`]
            : [],
      );
      expect(found).toEqual([]);
    });

    it('keeps explanations to about 0.6 to 1.9 KB', () => {
      const found = violations(explanations, (t) => {
        const size = new TextEncoder().encode(t.source).length;
        return size < 500 || size > 2200 ? [`${size} bytes`] : [];
      });
      expect(found).toEqual([]);
    });

    it('lays out introduction, "Was du siehst", "Probier\'s aus" and Merke box in this order', () => {
      const found = violations(explanations, (t) => {
        const topic = t.topic!;
        const nodes = markup(t).nodes;
        const out = nodes
          .filter((n) => !isElement(n) && !isBlank(n))
          .map(() => 'text outside an element');
        const blocks = nodes.filter(isElement);
        const shape = blocks.map((e) =>
          e.name === 'h4'
            ? `h4:${textOf(e)}`
            : e.attrs.class
              ? `${e.name}.${e.attrs.class}`
              : e.name,
        );
        const expected: string[] = [];
        let i = 0;
        if (shape[i] !== 'p') out.push('does not open with a paragraph');
        while (shape[i] === 'p' || shape[i] === 'ul') i++;
        if (SEEN_TOPICS.has(topic.id)) expected.push('h4:Was du siehst', 'ul');
        if (topic.widget) expected.push("h4:Probier's aus", 'ul.try');
        expected.push('div.merke');
        if (shape.slice(i).join(' | ') !== expected.join(' | '))
          out.push(`blocks after the introduction: ${shape.slice(i).join(' | ')}`);
        return out;
      });
      expect(found).toEqual([]);
    });

    it('fills "Was du siehst" and "Probier\'s aus" lists with items only', () => {
      const found = violations(explanations, (t) =>
        markup(t)
          .nodes.filter(isElement)
          .filter((e) => e.name === 'ul')
          .flatMap((ul) => {
            const items = ul.children.filter((n) => !isBlank(n));
            const bad = items.filter((n) => !isElement(n) || n.name !== 'li');
            return [
              ...(items.length ? [] : ['empty list']),
              ...bad.map(() => 'list holds something else than <li>'),
            ];
          }),
      );
      expect(found).toEqual([]);
    });

    it('ends in a Merke box that the end-anchored pattern finds, with 1 to 7 paragraphs', () => {
      const found = violations(explanations, (t) => {
        const out: string[] = [];
        const inner = merkeOf(t.source);
        if (!inner) return ['no Merke box at the end'];
        const start = t.source.indexOf('<div class="merke">');
        if (!t.source.startsWith(MERKE_OPENING, start))
          out.push('box does not open with its label line');
        if (/Merke/.test(inner)) out.push('label left in the extracted text');
        if (/<div/.test(inner)) out.push('nested div');
        const box = parse(withoutTex(inner)).nodes.filter((n) => !isBlank(n));
        if (box.some((n) => !isElement(n) || n.name !== 'p'))
          out.push('box holds something else than <p>');
        if (box.length < 1 || box.length > 7) out.push(`${box.length} paragraphs`);
        return out;
      });
      expect(found).toEqual([]);
    });

    it('starts top-level elements on lines of their own and indents items and Merke paragraphs', () => {
      const found = violations(explanations, (t) => {
        const out: string[] = [];
        const source = withoutTex(t.source);
        const lineStart = (at: number) => source.lastIndexOf('\n', at - 1) + 1;
        for (const block of parse(source).nodes.filter(isElement)) {
          if (block.start !== lineStart(block.start))
            out.push(`<${block.name}> does not begin a line`);
          const nested = block.name === 'ul' || block.name === 'div';
          for (const child of nested ? block.children.filter(isElement) : []) {
            if (block.name === 'div' && child.name === 'span') continue;
            if (source.slice(lineStart(child.start), child.start) !== '  ')
              out.push(
                `<${child.name}> in <${block.name}> is not on its own line, indented by two blanks`,
              );
          }
        }
        if (t.source.trimEnd() !== t.source || t.source.trimStart() !== t.source)
          out.push('blank space around the text');
        return out;
      });
      expect(found).toEqual([]);
    });

    it('has "Was du siehst" and "Probier\'s aus" only as the catalogue allows', () => {
      const found = violations(explanations, (t) => {
        const out: string[] = [];
        const seen = t.source.includes('<h4>Was du siehst</h4>');
        const tried =
          t.source.includes("<h4>Probier's aus</h4>") && t.source.includes('<ul class="try">');
        if (seen !== SEEN_TOPICS.has(t.topic!.id))
          out.push(`"Was du siehst" ${seen ? 'present' : 'missing'}`);
        if (tried !== Boolean(t.topic!.widget))
          out.push(`"Probier's aus" ${tried ? 'present' : 'missing'}`);
        return out;
      });
      expect(found).toEqual([]);
    });

    it('holds the one link only in ausgleich2', () => {
      const found = violations(texts, (t) => {
        const links = t.source.match(/<a\b[^>]*>[^<]*<\/a>/g) ?? [];
        const expected = t.kind === 'explain' && t.topic!.id === 'ausgleich2' ? [LINK] : [];
        return JSON.stringify(links) === JSON.stringify(expected)
          ? []
          : [`links ${JSON.stringify(links)}`];
      });
      expect(found).toEqual([]);
    });

    it('uses code only for the formula-input examples of its topic', () => {
      const found = violations(explanations, (t) =>
        elements(markup(t).nodes)
          .filter((e) => e.name === 'code')
          .map(textOf)
          .filter((example) => !(CODE_EXAMPLES[t.topic!.id] ?? []).includes(example))
          .map((example) => `code "${example}"`),
      );
      expect(found).toEqual([]);
    });

    it('has the catalogued number of typical mistakes per topic', () => {
      const counts = chapter.topics.map((topic) => [
        topic.id,
        typicalMistakes[topic.id]?.length ?? 0,
      ]);
      expect(counts).toEqual(
        chapter.topics.map((topic) => [topic.id, expectedMistakeCount(topic.id)]),
      );
    });
  },
);

// --- Rules over the whole course ---------------------------------------------------------

describe('whole course', () => {
  it('has 138 typical mistakes keyed by all topics in catalogue order', () => {
    const ids = courseChapters.flatMap((chapter) => chapter.topics.map((topic) => topic.id));
    expect(Object.keys(typicalMistakes)).toEqual(ids);
    expect(Object.values(typicalMistakes).flat()).toHaveLength(138);
  });

  it('stores the explanation of mengen exactly as written', () => {
    const mengen = courseChapters[0].topics.find((topic) => topic.id === 'mengen')!;
    expect(mengen.explain.split('\n')).toEqual(MENGEN);
  });

  it('stores the two quoted mistakes exactly', () => {
    expect(typicalMistakes.mengen).toContain(
      String.raw`\(\{1,2\}\subseteq\{1,2\}\) ist wahr, \(\{1,2\}\subset\{1,2\}\) (echte Teilmenge) dagegen falsch.`,
    );
    expect(typicalMistakes.determinante).toContain('Sarrus gilt <b>nur</b> für 3×3-Matrizen.');
  });

  it('stores the lead of kap6 exactly', () => {
    expect(courseChapters[5].lead).toBe(
      'Die Ableitung ist die <mark>Steigung der Tangente</mark>, also die momentane Änderungsrate. Fast alles in diesem Kapitel folgt aus diesem einen Bild.',
    );
  });
});
