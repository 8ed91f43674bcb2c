// The global search per keystroke: queries typed letter by letter over the whole index (chapters,
// topics, sheet tasks, book groups, the deck) plus 500 own cards and 200 notes, as the search
// dialog runs it on every change of its field. Budget: p95 within 5 ms.
//   node benchmarks/search.mjs
import { cpus, loadavg } from 'node:os';

import { loadFrontendModule } from '../tools/frontend-module.mjs';

const OWN_CARDS = 500;
const NOTES = 200;
const ROUNDS = 20;
const QUERIES = [
  'gradient',
  'kreuzprodukt',
  'quarzbach j8',
  'eigenwert matrix',
  'ubung',
  'gauss verfahren',
  'stetigkeit',
  'ableitung kettenregel',
  'integral substitution',
  'vektor',
  '1.5k',
  'notiz zu thema',
];

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const ms = (value) => `${value.toFixed(3)} ms`;

const { courseChapters } = await loadFrontendModule('content/course.ts');
const { extraEntries, searchEntries } = await loadFrontendModule('shell/search-index.ts');

const ids = courseChapters.flatMap((chapter) => [chapter.id, ...chapter.topics.map((t) => t.id)]);
const created = new Date().toISOString();
const ownCards = Array.from({ length: OWN_CARDS }, (_, i) => ({
  topic: ids[i % ids.length],
  q: `Eigene Frage ${i}: Was gilt für \\(\\lambda_${i}\\) bei Vektor, Matrix und Gradient?`,
  a: `Antwort ${i}: ${'Begründung mit Rechenweg '.repeat(4)}`,
  id: `l${i.toString(36)}`,
  created,
}));
const notes = {};
for (let i = 0; i < NOTES; i++) {
  // every topic and chapter gets a note; the rest are notes on cards
  const key = i < ids.length ? `topic:${ids[i]}` : `card:own:l${i.toString(36)}`;
  notes[key] = { text: `Notiz zu Thema ${i}: ${'eigene Gedanken '.repeat(8)}`, updated: created };
}

let started = performance.now();
const extra = extraEntries(ownCards, notes);
const extraMs = performance.now() - started;
started = performance.now();
searchEntries('a', extra);
const firstMs = performance.now() - started;

const times = [];
for (let round = 0; round < ROUNDS; round++) {
  for (const query of QUERIES) {
    for (let length = 1; length <= query.length; length++) {
      const typed = query.slice(0, length);
      const start = performance.now();
      searchEntries(typed, extra);
      times.push(performance.now() - start);
    }
  }
}
times.sort((a, b) => a - b);

console.log(
  `search per keystroke, index + ${OWN_CARDS} own cards + ${NOTES} notes ` +
    `(${extra.length} extra entries), ${times.length} keystrokes; ` +
    `load ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`,
);
console.log(`  entries of own cards and notes, built once per change: ${ms(extraMs)}`);
console.log(`  first search, building the course and deck index: ${ms(firstMs)}`);
const p95 = quantile(times, 0.95);
console.log(
  `  per keystroke: median ${ms(quantile(times, 0.5))}, p95 ${ms(p95)}, max ${ms(times.at(-1))} ` +
    `— budget p95 ≤ 5 ms: ${p95 <= 5 ? 'yes' : 'no'}`,
);
