// Runs inside a page of Chromium for benchmarks/backup.mjs: a full learning state in the
// browser's own local storage, its export, and its import into empty device stores, with the
// app's own backup and store code.
import { backupText, exportBackup, mergeBackup, parseBackup } from '../frontend/stores/backup';
import type { DeviceStorage } from '../frontend/stores/device-storage';
import { LocalProgressStore, PROGRESS_KEY } from '../frontend/stores/local-progress-store';
import { LocalUserData } from '../frontend/stores/local-user-data';

/** The browser's local storage under a prefix of its own, so two store pairs share it. */
function prefixed(prefix: string): DeviceStorage {
  return {
    getItem: (key) => localStorage.getItem(prefix + key),
    setItem: (key, value) => localStorage.setItem(prefix + key, value),
    removeItem: (key) => localStorage.removeItem(prefix + key),
  };
}

function pair(prefix: string) {
  const storage = prefixed(prefix);
  return {
    store: new LocalProgressStore(PROGRESS_KEY, () => storage),
    userData: new LocalUserData(() => storage),
  };
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[values.length >> 1];

export interface Sizes {
  cards: number;
  exercises: number;
  notes: number;
  ownCards: number;
}

/** Writes the learning state straight into storage, as the pages would have left it. */
function seed(sizes: Sizes): void {
  const now = Date.now();
  const at = (i: number) => new Date(now - i * 60_000).toISOString();
  const ownCards = Array.from({ length: sizes.ownCards }, (_, i) => ({
    topic: 'vektoren',
    q: `Eigene Frage ${i}: Was gilt für \\(\\lambda_{${i}}\\)?`,
    a: `Antwort ${i}: ${'Begründung mit Rechenweg '.repeat(4)}`,
    id: `l${i.toString(36)}`,
    created: at(i),
  }));
  const progress: Record<string, unknown> = {};
  for (let i = 0; i < sizes.cards; i++)
    progress[`2.${i % 9} Abschnitt#${i}`] = { box: (i % 5) + 1, reviewed: at(i) };
  const exercises: Record<string, unknown> = {};
  for (let i = 0; i < sizes.exercises; i++) {
    exercises[i < 204 ? `et:${i}` : `quarzbach:J${i}`] = {
      status: i % 3 ? 'erledigt' : 'unsicher',
      updated: at(i),
    };
  }
  const notes: Record<string, unknown> = {};
  for (let i = 0; i < sizes.notes; i++)
    notes[`topic:thema${i}`] = { text: `Notiz ${i}: ${'Text '.repeat(40)}`, updated: at(i) };
  const storage = prefixed('quelle:');
  storage.setItem(PROGRESS_KEY, JSON.stringify(progress));
  storage.setItem('zahlenhain:exercises:v1', JSON.stringify(exercises));
  storage.setItem('zahlenhain:notes:v1', JSON.stringify(notes));
  storage.setItem('zahlenhain:owncards:v1', JSON.stringify(ownCards));
}

function clear(prefix: string): void {
  for (const key of Object.keys(localStorage))
    if (key.startsWith(prefix)) localStorage.removeItem(key);
}

/** Median milliseconds of `runs` exports, of imports into empty stores, and of a second import. */
export async function measure(sizes: Sizes, runs: number) {
  localStorage.clear();
  seed(sizes);
  const source = pair('quelle:');
  const exports: number[] = [];
  let text = '';
  for (let i = 0; i < runs; i++) {
    const started = performance.now();
    text = backupText(await exportBackup(source.store, source.userData));
    exports.push(performance.now() - started);
  }
  const imports: number[] = [];
  const again: number[] = [];
  let counts;
  for (let i = 0; i < runs; i++) {
    clear('ziel:');
    const target = pair('ziel:');
    let started = performance.now();
    counts = await mergeBackup(parseBackup(text), target.store, target.userData);
    imports.push(performance.now() - started);
    started = performance.now();
    await mergeBackup(parseBackup(text), target.store, target.userData);
    again.push(performance.now() - started);
  }
  return {
    bytes: text.length,
    counts,
    exportMs: median(exports),
    importMs: median(imports),
    againMs: median(again),
  };
}
