// Prints how long the flashcard trainer takes: building a round over the 241 built-in cards
// plus 500 own cards, and opening "/karteikarten" in a fresh browser context until the first
// card's question is on screen (budget 300 ms) and until its formulas are typeset.
// Run: npm run build && node tests/browser/bench-trainer.mjs
import { cpus, loadavg } from 'node:os';
import { launchChromium } from './chromium.mjs';
import { skipFirstRunSetup } from './first-run.mjs';
import { loadFrontendModule } from '../../tools/frontend-module.mjs';
import { serveBuild } from '../../tools/serve-build.mjs';

const OWN_CARDS = 500;
const ROUNDS = 300;
const OPENS = 9;
const BUDGET_MS = 300;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const { builtinCards, ownCardToCard } = await loadFrontendModule('cards/flashcard-deck.ts');
const { buildRound } = await loadFrontendModule('cards/trainer-round.ts');
const { courseChapters } = await loadFrontendModule('content/course.ts');

const topics = courseChapters.flatMap((chapter) => chapter.topics.map((topic) => topic.id));
const ownCards = Array.from({ length: OWN_CARDS }, (_, i) => ({
  id: `l${i.toString(36)}`,
  topic: topics[i % topics.length],
  q: `Eigene Frage ${i}: Was gilt für \\(x_{${i}}\\)?`,
  a: `Zeile eins mit \\(a<b\\)\n- Punkt ${i}\n- noch einer`,
  created: new Date(Date.UTC(2026, 8, 1, 0, 0, i)).toISOString(),
}));
// Half of all cards were studied: boxes 1 to 5, reviewed on the days before.
const now = Date.UTC(2026, 9, 1);
const progress = {};
[...builtinCards, ...ownCards.map(ownCardToCard)].forEach((card, i) => {
  if (i % 2 === 0) {
    progress[card.id] = {
      box: 1 + (i % 5),
      reviewed: new Date(now - (i % 20) * 86_400_000).toISOString(),
    };
  }
});

function timeRound(selection, size) {
  const times = [];
  for (let run = 0; run < ROUNDS; run++) {
    const start = performance.now();
    const cards = [...builtinCards, ...ownCards.map(ownCardToCard)];
    buildRound(cards, progress, { selection, size, now, random: Math.random });
    times.push(performance.now() - start);
  }
  return median(times);
}

// The machine is shared: the figures only mean something next to how busy it was.
console.log(`load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`);
console.log(
  `round over ${builtinCards.length} built-in + ${OWN_CARDS} own cards, median of ${ROUNDS}`,
);
console.log(
  `  own cards to study cards and a due round of 20: ${timeRound('due', 20).toFixed(2)} ms`,
);
console.log(
  `  the same and a round of all cards:             ${timeRound('all', 999).toFixed(2)} ms`,
);

// Marks the moment the first question is in the page and the moment its formulas are typeset.
const probe = () => {
  const seen = () => {
    const question = document.querySelector('.card .front .q');
    if (!question?.textContent) return;
    if (window.__firstCard === undefined) {
      window.__firstCard = performance.now();
      // how much of it was fetching the start-up modules (the rest is parsing, hydrating, the page)
      window.__modulesIn = Math.max(
        ...performance
          .getEntriesByType('resource')
          .filter((entry) => entry.name.endsWith('.js'))
          .map((entry) => entry.responseEnd),
      );
    }
    const typeset = !/\\\(/.test(question.innerHTML);
    if (typeset) {
      window.__firstCardTypeset = performance.now();
      observer.disconnect();
    }
  };
  const observer = new MutationObserver(seen);
  observer.observe(document, { childList: true, subtree: true, characterData: true });
};

const site = await serveBuild();
const browser = await launchChromium();
try {
  for (const [label, seed] of [
    ['nothing stored', {}],
    [
      `${OWN_CARDS} own cards and progress of half the cards`,
      {
        'zahlenhain:owncards:v1': JSON.stringify(ownCards),
        'zahlenhain:progress:v1': JSON.stringify(progress),
      },
    ],
  ]) {
    const shown = [];
    const modules = [];
    const typeset = [];
    for (let run = 0; run < OPENS; run++) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
      await skipFirstRunSetup(context);
      await context.addInitScript((items) => {
        for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
      }, seed);
      await context.addInitScript(probe);
      const page = await context.newPage();
      await page.goto(`${site.url}karteikarten`);
      await page.waitForFunction(() => window.__firstCardTypeset, null, { timeout: 60_000 });
      const marks = await page.evaluate(() => [
        window.__firstCard,
        window.__firstCardTypeset,
        window.__modulesIn,
      ]);
      shown.push(marks[0]);
      typeset.push(marks[1]);
      modules.push(marks[2]);
      await context.close();
    }
    const first = median(shown);
    console.log(`open /karteikarten cold, ${label}, median of ${OPENS}`);
    console.log(
      `  navigation → first question on screen: ${first.toFixed(0)} ms (budget ${BUDGET_MS} ms${first > BUDGET_MS ? ', OVER' : ''})`,
    );
    console.log(`  navigation → its formulas typeset:     ${median(typeset).toFixed(0)} ms`);
    console.log(`  navigation → start-up modules fetched: ${median(modules).toFixed(0)} ms`);
  }
} finally {
  await browser.close();
  await site.close();
}
