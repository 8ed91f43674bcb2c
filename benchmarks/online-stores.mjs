// The server-backed stores against the test server on 127.0.0.1: 1,000 card-progress writes one
// after another, then the load of a full profile (241 cards, 500 exercise states, 200 notes), as
// the trainer and the learning data load it.
//   node benchmarks/online-stores.mjs
import { Surreal } from 'surrealdb';
import WebSocket from 'ws';

import { loadFrontendModule } from '../tools/frontend-module.mjs';
import { SEED_INVITES, startTestServer } from '../tests/database/test-server.mjs';

const WRITES = 1000;
const CARDS = 241;
const EXERCISES = 500;
const NOTES = 200;
const LOADS = 7;

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const ms = (value) => `${value.toFixed(2)} ms`;

const { ServerProgressStore } = await loadFrontendModule('account/server-progress-store.ts');
const { ServerUserData } = await loadFrontendModule('account/server-user-data.ts');

const server = await startTestServer();
const db = new Surreal({ websocketImpl: WebSocket });
try {
  await db.connect(server.url, {
    namespace: 'zahlenhain',
    database: 'lernhilfe',
    reconnect: false,
  });
  await db.signup({
    namespace: 'zahlenhain',
    database: 'lernhilfe',
    access: 'profile',
    variables: { name: 'Messung', password: 'geheim123', code: SEED_INVITES.open.code },
  });
  const progress = new ServerProgressStore(db);
  const data = new ServerUserData(db);

  const writes = [];
  for (let i = 0; i < WRITES; i++) {
    const card = `2.7 Karte#${(i % CARDS) + 1}`;
    const started = performance.now();
    await progress.save(card, { box: (i % 5) + 1, reviewed: new Date().toISOString() });
    writes.push(performance.now() - started);
  }
  for (let i = 0; i < EXERCISES; i++)
    await data.saveExercise(`et:${i}`, i % 3 ? 'erledigt' : 'unsicher');
  for (let i = 0; i < NOTES; i++)
    await data.saveNote(`topic:thema${i}`, `Notiz ${i}: ${'Text '.repeat(40)}`);

  const loads = [];
  let loaded;
  for (let i = 0; i < LOADS; i++) {
    const started = performance.now();
    loaded = await Promise.all([
      progress.load(),
      data.loadExercises(),
      data.loadNotes(),
      data.loadOwnCards(),
    ]);
    loads.push(performance.now() - started);
  }
  const [cards, exercises, notes] = loaded.map((part) => Object.keys(part).length);
  if (cards !== CARDS || exercises !== EXERCISES || notes !== NOTES) {
    throw new Error(`the profile holds ${cards} cards, ${exercises} exercises and ${notes} notes`);
  }

  const firstLoad = loads[0];
  writes.sort((a, b) => a - b);
  loads.sort((a, b) => a - b);
  const p95 = quantile(writes, 0.95);
  console.log(
    `progress write (${WRITES}): median ${ms(quantile(writes, 0.5))}, p95 ${ms(p95)}, max ${ms(writes.at(-1))}`,
  );
  console.log(
    `full profile load (${CARDS} cards, ${EXERCISES} exercise states, ${NOTES} notes): first ${ms(firstLoad)}, median of ${LOADS} ${ms(quantile(loads, 0.5))}`,
  );
  console.log(`budget: p95 of a write within 20 ms: ${p95 <= 20 ? 'yes' : 'NO'}`);
} finally {
  await db.close();
  await server.close();
}
